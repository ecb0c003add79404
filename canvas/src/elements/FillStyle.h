#pragma once
// The fill of a figure or a path: none, a solid colour or a two-colour gradient whose direction
// is given as a Qt brush-style number (9 horizontal, 10 vertical, 12 backward and 13 forward
// diagonal). A fill whose colours all have alpha 0 is no fill, whatever its type.

#include <QBrush>
#include <QColor>
#include <QRectF>

struct FillStyle
{
    int type = 0;  // Q_CANVAS_ENUM::FillType
    QColor color;
    QColor color1;
    QColor color2;
    Qt::BrushStyle gradientStyle = Qt::HorPattern;

    void setSolid(const QColor& c);
    void setGradient(const QColor& c1, const QColor& c2, Qt::BrushStyle style);
    bool isVisible() const;
    // The brush over bounds (a gradient runs across them); Qt::NoBrush when not visible.
    QBrush brush(const QRectF& bounds) const;
};
