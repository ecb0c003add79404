/*
 * Converts between an item's place in the scene and its place under a parent, and finds its
 * stacking place among the page's elements. The conversions rest on Qt's order: transform, then
 * pos, then the parent's scene transform.
 */
#include "common/ItemPlacement.h"

#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>

#include <algorithm>
#include <optional>

void detachKeepingScenePlace(QGraphicsItem* item)
{
    QGraphicsItem* parent = item->parentItem();
    if (!parent)
        return;
    // A group removes its member itself, because it also has to update its own bounds.
    if (auto* group = dynamic_cast<QGraphicsItemGroup*>(parent)) {
        group->removeFromGroup(item);
        return;
    }
    // sceneTransform = transform x translate(pos) x parent's scene transform.
    const QPointF scenePos = item->scenePos();
    // Read while the parent still counts. The translation is taken out because setPos applies it
    // again below.
    const QTransform transform = item->sceneTransform() * QTransform::fromTranslate(-scenePos.x(), -scenePos.y());
    item->setParentItem(nullptr);
    item->setTransform(transform);
    item->setPos(scenePos);
}

void setSceneTransform(QGraphicsItem* item, const QTransform& scene)
{
    QTransform local = scene;
    if (QGraphicsItem* parent = item->parentItem())
        local = scene * parent->sceneTransform().inverted();
    item->setPos(local.dx(), local.dy());
    item->setTransform(QTransform(local.m11(), local.m12(), local.m13(), local.m21(), local.m22(), local.m23(), 0, 0,
                                  local.m33()));
}

bool isPageLevel(const QGraphicsItem* item)
{
    const QGraphicsItem* parent = item->parentItem();
    return !parent || parent->type() == Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup;
}

double zValueOnTop(const QGraphicsItem* item)
{
    // Optional rather than 0, so that negative values count: a lone element at -5 gives -4, while
    // 3 and 7 give 8.
    std::optional<double> top;
    if (QGraphicsScene* scene = item->scene()) {
        // Unsorted (Qt's order -1): only the highest z is wanted.
        for (QGraphicsItem* other : scene->items(Qt::SortOrder(-1))) {
            if (other == item || !isPageLevel(other) || !dynamic_cast<IElement*>(other))
                continue;
            top = std::max(top.value_or(other->zValue()), other->zValue());
        }
    }
    return top ? *top + 1 : 1;
}
