#include "canvas/InkElement.h"

#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include "platform/stylus/InkCurve.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <optional>

struct InkElement::Private
{
    int inkType = Q_CANVAS_ENUM::InkType_Opaque;
    // Invalid until set: the ink then has the colour its segments were made with.
    QColor color;
    double thickness = 3;
    double rawThickness = 3;
    QString texturePath;
    QString textureId;
    // Set by fitBounds until a segment arrives.
    std::optional<QRectF> fitted;
};

namespace {

QList<PolygonInkElement*> inkSegmentsOf(const InkElement* ink)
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

// Segments that continue one another in one look: the points the pen went through.
struct Run
{
    QVector<QPointF> points;
    QBrush brush;
    double width = 0;
};

bool continues(const Run& run, const PolygonInkElement* segment)
{
    return !run.points.isEmpty() && run.width == segment->width() && run.brush == segment->brush()
           && QLineF(run.points.last(), segment->line().p1()).length() < 1e-6;
}

// The part of the run's curve that can show in `exposed`: pieces far from it are left out, so that a
// long stroke costs little where only its end is repainted.
QPainterPath exposedCurve(const Run& run, const QRectF& exposed)
{
    using namespace Platform::Stylus;
    const double reach = run.width / 2 + 1;
    QPainterPath path;
    auto add = [&](const CurvePiece& piece) {
        QRectF box = QRectF(piece.from, piece.to).normalized();
        if (piece.curved)
            box |= QRectF(piece.control, piece.control);
        if (box.adjusted(-reach, -reach, reach, reach).intersects(exposed))
            addPiece(path, piece);
    };
    if (run.points.size() == 1)
        add(curvePiece(run.points, 0, true));
    for (int i = 1; i < run.points.size(); ++i)
        add(curvePiece(run.points, i, true));
    CurvePiece end;
    if (curveEnd(run.points, &end))
        add(end);
    return path;
}

void paintRun(QPainter* painter, const Run& run, const QRectF& exposed)
{
    const QPainterPath curve = exposedCurve(run, exposed);
    if (!curve.isEmpty())
        painter->strokePath(curve, QPen(run.brush, run.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

InkElement::InkElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    // The exposed area, not the whole stroke, in paint: a long stroke repaints only its part there.
    setFlag(ItemUsesExtendedStyleOption);
    // The segments lie within the stroke's bounds (the group's bounds are theirs): the scene's
    // index then keeps the strokes alone, and adding or removing a segment leaves it untouched,
    // where a page of handwriting would otherwise index a dozen segments per stroke.
    setFlag(ItemContainsChildrenInShape);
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
    for (PolygonInkElement* segment : inkSegmentsOf(this)) {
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
    // Smooth edges as the live ink had them: the board view itself paints without antialiasing.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The segments are straight, but the pen's live ink was a curve through their points: the
    // stroke is painted as that curve, so that it keeps its shape when it is lifted.
    Run run;
    for (QGraphicsItem* child : childItems()) {
        if (child->type() != Q_CANVAS_ENUM::ElementType_PolygonInk || !child->isVisible())
            continue;
        const auto* segment = static_cast<const PolygonInkElement*>(child);
        if (segment->pos().isNull() && segment->transform().isIdentity()) {
            if (!continues(run, segment)) {
                paintRun(painter, run, exposed);
                run = Run{{segment->line().p1()}, segment->brush(), segment->width()};
            }
            if (segment->line().length() > 0 || run.points.size() > 1)
                run.points.append(segment->line().p2());
            continue;
        }
        // A segment moved on its own keeps its polygon.
        const QTransform toInk = segment->transform() * QTransform::fromTranslate(segment->x(), segment->y());
        if (!toInk.mapRect(segment->boundingRect()).intersects(exposed))
            continue;
        painter->save();
        painter->setBrush(segment->brush());
        painter->setTransform(toInk, true);
        painter->drawPolygon(segment->polygon(), segment->fillRule());
        painter->restore();
    }
    paintRun(painter, run, exposed);
    painter->restore();
    // No selection outline of the toolkit's own: the selection frame shows the selection, and a
    // picture of the page (thumbnail, export) shows none.
    Q_UNUSED(widget);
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
    for (PolygonInkElement* segment : inkSegmentsOf(this))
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
    for (PolygonInkElement* segment : inkSegmentsOf(this))
        segment->setWidth(thickness);
    fitBounds();
}

QRectF InkElement::boundingRect() const
{
    return d->fitted ? *d->fitted : QGraphicsItemGroup::boundingRect();
}

void InkElement::fitBounds()
{
    prepareGeometryChange();
    d->fitted = childrenBoundingRect();
}

QVariant InkElement::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The group widens its own bounds for the newcomer; they hold every segment again.
    if (change == ItemChildAddedChange)
        d->fitted.reset();
    return QGraphicsItemGroup::itemChange(change, value);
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
