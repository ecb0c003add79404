#include "canvas/BoxFigureElement.h"

BoxFigureElement::BoxFigureElement(int figureType, Shape shape, QGraphicsItem* parent)
    : FigureElement(parent)
{
    setFigureType(figureType);
    setOutline([this, shape] {
        QPainterPath path;
        if (shape == Shape::Ellipse)
            path.addEllipse(box());
        else
            path.addRect(box());
        return path;
    }, true);
}

void BoxFigureElement::setRect(const QRectF& rect) { setBox(rect); }
void BoxFigureElement::setRect(qreal x, qreal y, qreal w, qreal h) { setBox(QRectF(x, y, w, h)); }
QRectF BoxFigureElement::rect() const { return box(); }
