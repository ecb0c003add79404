#include "canvas/RectangleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

struct RectangleFigureElement::Private
{
    QRectF rect;
};

RectangleFigureElement::RectangleFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_Rectangle);
    setOutline([this] {
        QPainterPath path;
        path.addRect(d->rect);
        return path;
    }, true);
}

RectangleFigureElement::~RectangleFigureElement() = default;

IElement* RectangleFigureElement::clone() const
{
    auto* copy = new RectangleFigureElement;
    copy->d->rect = d->rect;
    copyFigureTo(copy);
    return copy;
}

void RectangleFigureElement::setRect(const QRectF& rect)
{
    d->rect = rect.normalized();
    outlineChanged();
}

void RectangleFigureElement::setRect(qreal x, qreal y, qreal w, qreal h)
{
    setRect(QRectF(x, y, w, h));
}

QRectF RectangleFigureElement::rect() const
{
    return d->rect;
}
