#include "canvas/FrameInternalItemGroup.h"

#include "canvas/Q_CANVAS_ENUM.h"

FrameInternalItemGroup::FrameInternalItemGroup(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
{
}

FrameInternalItemGroup::~FrameInternalItemGroup() = default;

int FrameInternalItemGroup::type() const
{
    return Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup;
}
