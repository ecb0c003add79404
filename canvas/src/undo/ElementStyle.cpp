/*
 * Reads and writes line and fill properties of an element without the caller knowing its kind.
 * Each function casts the element's graphics item to a figure, path or ink and uses that class's
 * own calls. Getters return nullopt where the property doesn't exist, and setters then do nothing;
 * a null element is treated the same way.
 */
#include "canvas/ElementStyle.h"

#include "canvas/FigureElement.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QPen>


namespace ElementStyle {

namespace {

QAbstractGraphicsShapeItem* shapeOf(IElement* element)
{
    // A dynamic_cast of a null pointer gives null, so a missing element or item passes through
    // both casts without a check of its own.
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    if (auto* figure = dynamic_cast<FigureElement*>(item))
        return figure;
    return dynamic_cast<PathElement*>(item);
}

InkElement* inkOf(IElement* element)
{
    return element ? dynamic_cast<InkElement*>(element->graphicsItem()) : nullptr;
}

// Figures and paths keep the same fill state under the same names.
template<typename Shape>
Fill fillOfShape(const Shape* shape)
{
    return Fill{shape->fillType(), shape->backgroundColor(), shape->gradientColor1(), shape->gradientColor2(),
                shape->gradientStyle()};
}

// Writes just the fields that belong to fill.type, so the rest of the Fill may be left at its
// defaults. Any other type leaves the shape unchanged.
template<typename Shape>
void setFillOfShape(Shape* shape, const Fill& fill)
{
    if (fill.type == Q_CANVAS_ENUM::FillType_Solid)
        shape->setBackground(fill.solid);
    else if (fill.type == Q_CANVAS_ENUM::FillType_Gradient)
        shape->setGradientBackground(fill.color1, fill.color2, fill.style);
}

bool hasFillState(int type)
{
    return type == Q_CANVAS_ENUM::FillType_Solid || type == Q_CANVAS_ENUM::FillType_Gradient;
}

} // namespace

std::optional<QColor> lineColor(IElement* element)
{
    // Figures and paths answer through their common Qt base, whose pen holds the line colour; ink
    // keeps a colour of its own.
    if (QAbstractGraphicsShapeItem* shape = shapeOf(element))
        return shape->pen().color();
    if (InkElement* ink = inkOf(element))
        return ink->inkColor();
    return std::nullopt;
}

void setLineColor(IElement* element, const QColor& color)
{
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    if (auto* figure = dynamic_cast<FigureElement*>(item)) {
        figure->setForeground(color);
    } else if (auto* path = dynamic_cast<PathElement*>(item)) {
        // The pen is copied, changed and set again so that its width, dash style and joins
        // survive. Figures take the colour through their own setter instead.
        QPen pen = path->pen();
        pen.setColor(color);
        path->setPen(pen);
    } else if (InkElement* ink = inkOf(element)) {
        ink->setInkColor(color);
    }
}

std::optional<int> lineWidth(IElement* element)
{
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    // The conversion to int drops the fraction, so a figure's pen of 2.7 is reported as 2; ink
    // thickness is cut the same way.
    if (auto* figure = dynamic_cast<FigureElement*>(item))
        return int(figure->pen().widthF());
    if (auto* path = dynamic_cast<PathElement*>(item))
        return path->pen().width();
    if (InkElement* ink = inkOf(element))
        return int(ink->inkThickness());
    return std::nullopt;
}

void setLineWidth(IElement* element, int width)
{
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    if (auto* figure = dynamic_cast<FigureElement*>(item)) {
        figure->setLineWidth(width);
    } else if (auto* path = dynamic_cast<PathElement*>(item)) {
        QPen pen = path->pen();
        pen.setWidth(width);
        path->setPen(pen);
    } else if (InkElement* ink = inkOf(element)) {
        ink->setInkThickness(width);
    }
}

std::optional<Fill> fill(IElement* element)
{
    // Figures and paths are cast separately because the fill getters are not part of their common
    // Qt base; the template needs the concrete class. Ink has no fill and ends at nullopt.
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    if (auto* figure = dynamic_cast<FigureElement*>(item))
        return fillOfShape(figure);
    if (auto* path = dynamic_cast<PathElement*>(item))
        return fillOfShape(path);
    return std::nullopt;
}

void setFill(IElement* element, const Fill& fill)
{
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    if (auto* figure = dynamic_cast<FigureElement*>(item))
        setFillOfShape(figure, fill);
    else if (auto* path = dynamic_cast<PathElement*>(item))
        setFillOfShape(path, fill);
}

std::optional<int> fillAlpha(IElement* element)
{
    const std::optional<Fill> current = fill(element);
    if (!current || !hasFillState(current->type))
        return std::nullopt;
    // A gradient is represented by its first colour: with alphas of 128 and 255 the answer is 128.
    const QColor& color = current->type == Q_CANVAS_ENUM::FillType_Solid ? current->solid : current->color1;
    return color.alpha();
}

void setFillAlpha(IElement* element, int alpha)
{
    std::optional<Fill> current = fill(element);
    if (!current || !hasFillState(current->type))
        return;
    // All three colours are changed, and setFill then uses those that match the type. A gradient
    // with alphas 128 and 255 set to 64 ends with 64 at both ends, while its hues and style stay
    // as read.
    current->solid.setAlpha(alpha);
    current->color1.setAlpha(alpha);
    current->color2.setAlpha(alpha);
    setFill(element, *current);
}

} // namespace ElementStyle
