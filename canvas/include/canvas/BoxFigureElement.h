#pragma once
// Base of the figures drawn in a rectangle, the box: the rectangle itself and the ellipse inside
// it. The kinds differ only in the shape they draw in their box.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

class CANVAS_EXPORT BoxFigureElement : public FigureElement
{
public:
    // The box in item coordinates (relative to pos()).
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal w, qreal h);
    QRectF rect() const;

protected:
    enum class Shape { Rectangle, Ellipse };
    BoxFigureElement(int figureType, Shape shape, QGraphicsItem* parent);
};
