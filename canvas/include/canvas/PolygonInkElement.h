#pragma once
// One segment of an InkElement: the polygon that covers a line widened to the ink's width, always
// with round ends so that the joints close. Not an element of its own and never stored alone.
// Inside an ink element the ink paints it (the segment then has no contents of its own, and a
// change of its colour or width repaints the ink); on its own it paints itself.

#include "canvas/CanvasGlobal.h"

#include <QGraphicsPolygonItem>
#include <QLineF>

#include <memory>

class InkElement;

class CANVAS_EXPORT PolygonInkElement : public QGraphicsPolygonItem
{
public:
    // The round-end flags add nothing to the always round ends.
    PolygonInkElement(const QLineF& line, double width, bool roundStart, bool roundEnd);
    ~PolygonInkElement() override;

    int type() const override;
    // Antialiased, as an ink element paints its segments.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Sets the brush.
    void setColor(const QColor& color);
    void setInkElement(InkElement* ink);
    InkElement* inkElement() const;
    QLineF line() const;
    double width() const;
    // Rebuilds the polygon from the stored line at another width.
    void setWidth(double width);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
