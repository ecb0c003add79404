/*
 * Outlines the children of an item group with dotted lines on board viewports. paint() checks the
 * visibility flag and the target widget, then leaves the drawing to paintOutline();
 * setOutlineVisible() flips the flag and asks for a repaint when it really changes.
 */
#include "canvas/FrameInternalItemGroup.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/Rendering.h"

#include <QPainter>
#include <QPen>

FrameInternalItemGroup::FrameInternalItemGroup(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
{
}

FrameInternalItemGroup::~FrameInternalItemGroup() = default;

int FrameInternalItemGroup::type() const
{
    return Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup;
}

void FrameInternalItemGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // Thumbnails, exports and print render the page without a widget: no selection shows there.
    if (!m_outlineVisible || !isBoardViewport(widget))
        return;
    paintOutline(painter);
}

void FrameInternalItemGroup::paintOutline(QPainter* painter) const
{
    painter->save();
    QPen pen(QColor(47, 127, 216, 160), 0, Qt::DotLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // mapToParent() gives a polygon in the group's own coordinates, so a turned child gets a
    // turned outline, not an upright box.
    for (QGraphicsItem* child : childItems())
        painter->drawPolygon(child->mapToParent(child->boundingRect()));
    painter->restore();
}

void FrameInternalItemGroup::setOutlineVisible(bool visible)
{
    if (m_outlineVisible == visible)
        return;
    m_outlineVisible = visible;
    update();
}
