#pragma once
// Base of the figure kinds that the shape modes draw in a box: the rectangle, the ellipse, the
// other 2D shapes and the 3D bodies. The box, in item coordinates, is the rectangle the shape
// fills; the corner setters and setRect give it.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

class CANVAS_EXPORT BoxFigureElement : public FigureElement
{
public:
    ~BoxFigureElement() override;

    // In item coordinates (relative to pos()).
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal w, qreal h);
    QRectF rect() const;

protected:
    BoxFigureElement(int figureType, QGraphicsItem* parent);
    // clone() of a kind: copy, a new element of the same kind, takes this one's figure state.
    IElement* cloneInto(BoxFigureElement* copy) const;
};
