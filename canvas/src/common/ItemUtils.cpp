#include "canvas/ItemUtils.h"

#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsItem>
#include <QGraphicsItemGroup>

namespace {

// Engine-internal items (frames, handles, background, grid, previews) answer types above this.
constexpr quint32 kLastElementType = 0x8000FFFFu;

// The board program marks the handles of its geometry tools with this value under data key 1.
constexpr int kToolHandleKey = 1;
constexpr int kToolHandleValue = 1000;

} // namespace

bool ItemUtils::canOrder(QGraphicsItem* item)
{
    if (!item || item->parentItem())
        return false;
    const int type = item->type();
    if (type == Q_CANVAS_ENUM::ElementType_MeasureTool || quint32(type) > kLastElementType)
        return false;
    return dynamic_cast<IElement*>(item) != nullptr;
}

bool ItemUtils::isGeometryTool(const QGraphicsItem* item)
{
    for (const QGraphicsItem* i = item; i; i = i->parentItem()) {
        if (i->type() == Q_CANVAS_ENUM::ElementType_MeasureTool || i->data(kToolHandleKey).toInt() == kToolHandleValue)
            return true;
    }
    return false;
}

QRectF ItemUtils::getRealBoundingRect(QGraphicsItem* item)
{
    if (!item)
        return QRectF();
    // A group has no outline of its own: its members' together. (An ink stroke is a group of
    // its segments but has an outline.)
    const QList<QGraphicsItem*> children = item->childItems();
    const bool group = dynamic_cast<QGraphicsItemGroup*>(item) && item->type() != Q_CANVAS_ENUM::ElementType_Ink;
    if (group && !children.isEmpty()) {
        QRectF united;
        for (QGraphicsItem* child : children)
            united |= getRealBoundingRect(child);
        return united;
    }
    return item->mapToScene(item->shape()).boundingRect();
}

QRectF getRealBoundingRect(QGraphicsItem* item)
{
    return ItemUtils::getRealBoundingRect(item);
}
