#pragma once
// Base of the modes that act on the contacts of the board's viewport (mouse, pen and each touch
// point): it reads them, leaves a press on a geometry tool of the board program to that tool, and
// hands every press, move and release to the mode with the contact's page point. A new pointer
// mode overrides the three steps and says which contacts it is following.

#include "canvas/IBoardMode.h"

#include <QPointF>

#include "modes/ContactInput.h"

#include <QHash>

class QGraphicsItem;

// The one contact that a mode follows at a time (a second finger meanwhile is not followed).
class FollowedContact
{
public:
    bool active() const { return m_id != kNone; }
    bool is(const Contact& contact) const { return active() && contact.id == m_id; }
    void start(const Contact& contact)
    {
        m_id = contact.id;
        m_touch = contact.touch;
    }
    void stop() { m_id = kNone; }
    // The system took the touch contacts away: true when the followed one was among them.
    bool cancelTouch()
    {
        if (!active() || !m_touch)
            return false;
        stop();
        return true;
    }

private:
    static constexpr int kNone = 0x7fffffff;
    int m_id = kNone;
    bool m_touch = false;
};

// Ends (finish) and forgets every followed touch contact of a mode that follows several, each kept
// with its touch flag; true when there was one.
template <typename Entry, typename Finish>
bool cancelTouchContacts(QHash<int, Entry>& contacts, Finish finish)
{
    bool cancelled = false;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (!it->touch) {
            ++it;
            continue;
        }
        finish(*it);
        it = contacts.erase(it);
        cancelled = true;
    }
    return cancelled;
}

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
