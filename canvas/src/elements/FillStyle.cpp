/*
 * Holds a fill setting and turns it into a brush when a figure is painted. Setting one type leaves
 * the colours of the other in place, and the type alone decides which are used.
 */
#include "elements/FillStyle.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QLinearGradient>

void FillStyle::setSolid(const QColor& c)
{
    type = Q_CANVAS_ENUM::FillType_Solid;
    color = c;
}

void FillStyle::setGradient(const QColor& c1, const QColor& c2, Qt::BrushStyle style)
{
    type = Q_CANVAS_ENUM::FillType_Gradient;
    color1 = c1;
    color2 = c2;
    gradientStyle = style;
}

bool FillStyle::isVisible() const
{
    if (type == Q_CANVAS_ENUM::FillType_Solid)
        return color.isValid() && color.alpha() > 0;
    // One visible colour is enough, so a gradient can fade out to full transparency.
    if (type == Q_CANVAS_ENUM::FillType_Gradient)
        return (color1.isValid() && color1.alpha() > 0) || (color2.isValid() && color2.alpha() > 0);
    return false;
}

QBrush FillStyle::brush(const QRectF& bounds) const
{
    if (!isVisible())
        return Qt::NoBrush;
    if (type == Q_CANVAS_ENUM::FillType_Solid)
        return color;
    QLinearGradient gradient;
    switch (gradientStyle) {
    case Qt::VerPattern:
        // The end points are absolute, so bounds must be in the coordinates of the path being
        // painted.
        gradient = QLinearGradient(bounds.topLeft(), bounds.bottomLeft());
        break;
    case Qt::BDiagPattern:
        gradient = QLinearGradient(bounds.bottomLeft(), bounds.topRight());
        break;
    case Qt::FDiagPattern:
        gradient = QLinearGradient(bounds.topLeft(), bounds.bottomRight());
        break;
    // Qt::HorPattern and any style not listed run from left to right.
    default:
        gradient = QLinearGradient(bounds.topLeft(), bounds.topRight());
        break;
    }
    gradient.setColorAt(0, color1);
    gradient.setColorAt(1, color2);
    return gradient;
}
