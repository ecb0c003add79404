#include "canvas/EllipseFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

struct EllipseFigureElement::Private
{
    QRectF rect;
};

EllipseFigureElement::EllipseFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_Ellipse);
    setOutline([this] {
        QPainterPath path;
        path.addEllipse(d->rect);
        return path;
    }, true);
}

EllipseFigureElement::~EllipseFigureElement() = default;

IElement* EllipseFigureElement::clone() const
{
    auto* copy = new EllipseFigureElement;
    copy->d->rect = d->rect;
    copyFigureTo(copy);
    return copy;
}

void EllipseFigureElement::setRect(const QRectF& rect)
{
    d->rect = rect.normalized();
    outlineChanged();
}

void EllipseFigureElement::setRect(qreal x, qreal y, qreal w, qreal h)
{
    setRect(QRectF(x, y, w, h));
}

QRectF EllipseFigureElement::rect() const
{
    return d->rect;
}
