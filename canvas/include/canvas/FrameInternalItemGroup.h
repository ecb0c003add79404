#pragma once
// The item group that holds a multi-selection inside a frame (type 0x80010003). An item taken out
// of it keeps its scene transform. While its outline is visible it marks each member with a thin
// dashed box on a board's viewport; it paints nothing into pictures of the page.

#include "canvas/CanvasGlobal.h"

#include <QGraphicsItemGroup>

class CANVAS_EXPORT FrameInternalItemGroup : public QGraphicsItemGroup
{
public:
    explicit FrameInternalItemGroup(QGraphicsItem* parent = nullptr);
    ~FrameInternalItemGroup() override;

    int type() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setOutlineVisible(bool visible);
    bool isOutlineVisible() const { return m_outlineVisible; }
    // The members' boxes, with the painter in the group's own coordinates (a board's picture of
    // the moving selection has them too).
    void paintOutline(QPainter* painter) const;

private:
    bool m_outlineVisible = true;
};
