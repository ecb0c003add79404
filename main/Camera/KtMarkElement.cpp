/*
 * Switches off selection and dragging for the group, and passes a new colour to its direct
 * MarkPolygonElement children, skipping children of other types.
 */
#include "Camera/KtMarkElement.h"

#include "Camera/MarkPolygonElement.h"

KtMarkElement::KtMarkElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
}

void KtMarkElement::setColor(const QColor& color)
{
    for (QGraphicsItem* child : childItems()) {
        if (auto* piece = dynamic_cast<MarkPolygonElement*>(child))
            piece->setColor(color);
    }
}
