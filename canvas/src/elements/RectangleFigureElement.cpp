#include "canvas/RectangleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

// The figure's box is kept by the figure base; this kind only says how it is drawn.
struct RectangleFigureElement::Private
{
};

RectangleFigureElement::RectangleFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_Rectangle);
    setOutline([this] {
        QPainterPath path;
        path.addRect(box());
        return path;
    }, true);
}

RectangleFigureElement::~RectangleFigureElement() = default;

IElement* RectangleFigureElement::clone() const
{
    auto* copy = new RectangleFigureElement;
    copyFigureTo(copy);
    return copy;
}

void RectangleFigureElement::setRect(const QRectF& rect) { setBox(rect); }
void RectangleFigureElement::setRect(qreal x, qreal y, qreal w, qreal h) { setBox(QRectF(x, y, w, h)); }
QRectF RectangleFigureElement::rect() const { return box(); }
