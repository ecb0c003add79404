#include "canvas/EllipseFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

// The figure's box is kept by the figure base; this kind only says how it is drawn.
struct EllipseFigureElement::Private
{
};

EllipseFigureElement::EllipseFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_Ellipse);
    setOutline([this] {
        QPainterPath path;
        path.addEllipse(box());
        return path;
    }, true);
}

EllipseFigureElement::~EllipseFigureElement() = default;

IElement* EllipseFigureElement::clone() const
{
    auto* copy = new EllipseFigureElement;
    copyFigureTo(copy);
    return copy;
}

void EllipseFigureElement::setRect(const QRectF& rect) { setBox(rect); }
void EllipseFigureElement::setRect(qreal x, qreal y, qreal w, qreal h) { setBox(QRectF(x, y, w, h)); }
QRectF EllipseFigureElement::rect() const { return box(); }
