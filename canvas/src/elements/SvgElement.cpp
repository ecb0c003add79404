/*
 * Shows an SVG picture from bytes held in memory, keeping both the bytes and the renderer made
 * from them.
 */
#include "canvas/SvgElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QSvgRenderer>

struct SvgElement::Private
{
    // Kept because the renderer does not give its source back; content() and clone() need it.
    QByteArray content;
    // Shared with the item, which does not own it; it lives as long as the element.
    std::unique_ptr<QSvgRenderer> renderer;
};

SvgElement::SvgElement(const QByteArray& content, QGraphicsItem* parent)
    : QGraphicsSvgItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    d->content = content;
    d->renderer = std::make_unique<QSvgRenderer>(content);
    setSharedRenderer(d->renderer.get());
}

SvgElement::~SvgElement() = default;

int SvgElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Svg;
}

IElement* SvgElement::clone() const
{
    // The copy parses the bytes again and so owns a renderer of its own.
    auto* copy = new SvgElement(d->content);
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    return copy;
}

QByteArray SvgElement::content() const
{
    return d->content;
}
