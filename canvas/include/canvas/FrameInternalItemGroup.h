#pragma once
// The item group that holds a multi-selection inside a frame (type 0x80010003). An item taken out
// of it keeps its scene transform.

#include "canvas/CanvasGlobal.h"

#include <QGraphicsItemGroup>

class CANVAS_EXPORT FrameInternalItemGroup : public QGraphicsItemGroup
{
public:
    explicit FrameInternalItemGroup(QGraphicsItem* parent = nullptr);
    ~FrameInternalItemGroup() override;

    int type() const override;
};
