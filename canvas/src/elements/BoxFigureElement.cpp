/*
 * Exposes the box kept by FigureElement as a public rect for figures drawn inside a rectangle, and
 * gives their clone() methods a common last step.
 */
#include "canvas/BoxFigureElement.h"

BoxFigureElement::BoxFigureElement(int figureType, QGraphicsItem* parent)
    : FigureElement(parent)
{
    setFigureType(figureType);
}

BoxFigureElement::~BoxFigureElement() = default;

void BoxFigureElement::setRect(const QRectF& rect) { setBox(rect); }
void BoxFigureElement::setRect(qreal x, qreal y, qreal w, qreal h) { setBox(QRectF(x, y, w, h)); }
QRectF BoxFigureElement::rect() const { return box(); }

IElement* BoxFigureElement::cloneInto(BoxFigureElement* copy) const
{
    copyFigureTo(copy);
    return copy;
}
