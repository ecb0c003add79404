#pragma once
// Base of the modes that act on the contacts of the board's viewport (mouse, pen and each touch
// point): it reads them, leaves a press on a geometry tool of the board program to that tool, and
// hands every press, move and release to the mode with the contact's page point. A new pointer
// mode overrides the three steps and says which contacts it is following.

#include "canvas/IBoardMode.h"

#include <QPointF>

class QGraphicsItem;
struct Contact;

class ContactMode : public IBoardMode
{
public:
    explicit ContactMode(Board* board);

    bool handleEvent(QEvent* event) override;

protected:
    // Each true when the mode follows (or followed) that contact.
    virtual bool press(const Contact& contact, const QPointF& scenePos) = 0;
    virtual bool move(const Contact& contact, const QPointF& scenePos) = 0;
    virtual bool release(const Contact& contact, const QPointF& scenePos) = 0;
    // The system took the touch contacts away: the mode drops what they were doing. True when one
    // of them was followed.
    virtual bool cancelTouches() = 0;
    // True while some contact is followed: the mouse events that the toolkit makes from pen and
    // touch are then consumed.
    virtual bool isFollowing() const = 0;

    // A geometry tool of the board program (or one of its handles) lies under the viewport point.
    bool toolUnder(const QPointF& viewportPos) const;
    // The topmost page element under the scene point, or null (decorations and tools skipped).
    QGraphicsItem* elementAt(const QPointF& scenePos) const;
    // The page element that a hit item belongs to (a stroke for its segment, a group for its
    // member), or null. A stroke is hit through its segments only, never by its bounding box.
    static QGraphicsItem* pageElementOf(QGraphicsItem* hit);
};
