#include "canvas/InkElement.h"

#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

struct InkElement::Private
{
    int inkType = Q_CANVAS_ENUM::InkType_Opaque;
    // Invalid until set: the ink then has the colour its segments were made with.
    QColor color;
    double thickness = 3;
    double rawThickness = 3;
    QString texturePath;
    QString textureId;
};

namespace {

QList<PolygonInkElement*> segmentsOf(const InkElement* ink)
{
    QList<PolygonInkElement*> segments;
    for (QGraphicsItem* child : ink->childItems())
        if (auto* segment = dynamic_cast<PolygonInkElement*>(child))
            segments.append(segment);
    return segments;
}

// A texture-pen stroke paints its segments with the texture; QImage, not QPixmap, so that an ink
// element can still be set up on a worker thread.
QBrush inkBrush(const QColor& color, const QString& texturePath)
{
    if (!texturePath.isEmpty()) {
        const QImage texture(texturePath);
        if (!texture.isNull())
            return QBrush(texture);
    }
    return color;
}

} // namespace

InkElement::InkElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    // The exposed area, not the whole stroke, in paint: a long stroke repaints only its part there.
    setFlag(ItemUsesExtendedStyleOption);
}

InkElement::~InkElement() = default;

int InkElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Ink;
}

QVariant InkElement::property(int key) const
{
    switch (key) {
    case Property_InkTextureId:
        return d->textureId;
    case Property_InkTexturePath:
        return d->texturePath;
    default:
        return IElement::property(key);
    }
}

IElement* InkElement::clone() const
{
    auto* copy = new InkElement;
    *copy->d = *d;
    for (PolygonInkElement* segment : segmentsOf(this)) {
        auto* copied = new PolygonInkElement(segment->line(), segment->width(), false, false);
        copied->setBrush(segment->brush());
        copied->setInkElement(copy);
        copy->addToGroup(copied);
    }
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    return copy;
}

void InkElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF exposed = option->exposedRect;
    painter->save();
    painter->setPen(Qt::NoPen);
    for (QGraphicsItem* child : childItems()) {
        if (child->type() != Q_CANVAS_ENUM::ElementType_PolygonInk || !child->isVisible())
            continue;
        const auto* segment = static_cast<const PolygonInkElement*>(child);
        // Segments keep their place in the stroke: mostly no transform at all.
        const bool inPlace = segment->pos().isNull() && segment->transform().isIdentity();
        const QTransform toInk = inPlace ? QTransform() : segment->transform() * QTransform::fromTranslate(segment->x(), segment->y());
        if (!toInk.mapRect(segment->boundingRect()).intersects(exposed))
            continue;
        painter->setBrush(segment->brush());
        if (inPlace) {
            painter->drawPolygon(segment->polygon(), segment->fillRule());
        } else {
            painter->save();
            painter->setTransform(toInk, true);
            painter->drawPolygon(segment->polygon(), segment->fillRule());
            painter->restore();
        }
    }
    painter->restore();
    QGraphicsItemGroup::paint(painter, option, widget);
}

int InkElement::inkType() const
{
    return d->inkType;
}

void InkElement::setInkType(int inkType)
{
    d->inkType = inkType;
}

QColor InkElement::inkColor() const
{
    if (d->color.isValid())
        return d->color;
    // A stroke built segment by segment (the ink canvas colours each segment).
    for (QGraphicsItem* child : childItems())
        if (auto* segment = dynamic_cast<PolygonInkElement*>(child))
            return segment->brush().color();
    return Qt::black;
}

void InkElement::setInkColor(const QColor& color)
{
    if (!color.isValid())
        return;
    d->color = color;
    const QBrush brush = inkBrush(color, d->texturePath);
    for (PolygonInkElement* segment : segmentsOf(this))
        segment->setBrush(brush);
    update();
}

double InkElement::inkThickness() const
{
    return d->thickness;
}

void InkElement::setInkThickness(double thickness)
{
    if (!qIsFinite(thickness) || thickness <= 0)
        return;
    d->thickness = thickness;
    // The group caches its bounds from its members: take each segment out and in again.
    for (PolygonInkElement* segment : segmentsOf(this)) {
        removeFromGroup(segment);
        segment->setWidth(thickness);
        addToGroup(segment);
    }
}

void InkElement::setRawInkThickness(double thickness)
{
    if (!qIsFinite(thickness) || thickness <= 0)
        return;
    // The width the stroke is drawn with is also its thickness until the thickness is changed.
    d->rawThickness = thickness;
    d->thickness = thickness;
}

double InkElement::rawInkThickness() const
{
    return d->rawThickness;
}

void InkElement::setInkTexture(const QString& path, const QString& id)
{
    d->texturePath = path;
    d->textureId = id;
    if (!path.isEmpty())
        d->inkType = Q_CANVAS_ENUM::InkType_Texture;
    setInkColor(inkColor());
}

void InkElement::addStrokeSegments(const QList<QLineF>& lines, const QColor& color, double width)
{
    // Earlier segments of this stroke that let the page show through.
    QList<PolygonInkElement*> translucent;
    for (const QLineF& line : lines) {
        auto* segment = new PolygonInkElement(line, width, false, false);
        segment->setColor(color);
        if (!segment->brush().isOpaque()) {
            const QRectF bounds = segment->boundingRect();
            for (PolygonInkElement* earlier : qAsConst(translucent)) {
                if (!earlier->boundingRect().intersects(bounds))
                    continue;
                const QPolygonF rest = segment->polygon().subtracted(earlier->polygon());
                if (rest != segment->polygon())
                    segment->setPolygon(rest);
            }
            translucent.append(segment);
        }
        addToGroup(segment);
        segment->setInkElement(this);
    }
}
