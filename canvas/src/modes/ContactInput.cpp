/*
 * Translates mouse, pen and touch events into one list of contacts, so that the modes need not
 * know the device. The event's type decides which class it is cast to and which reader fills the
 * list, and the result tells the caller whether the list counts. A mouse or pen event gives at
 * most one contact, a touch event one for each point that changed. Nothing is remembered between
 * calls: matching a move or release to its press is left to the caller, by id.
 */
#include "modes/ContactInput.h"

#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>

namespace {

constexpr int kMouseId = -1;
constexpr int kPenId = -2;

ContactEvent readMouse(const QMouseEvent* mouse, QList<Contact>& contacts)
{
    // Tested before type and button, so that every mouse event made from another device is
    // reported as a repeat.
    if (mouse->source() != Qt::MouseEventNotSynthesized)
        return ContactEvent::Repeat;
    Contact::Phase phase;
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press; without this case a quick second
    // stroke would have moves and a release but no start.
    case QEvent::MouseButtonDblClick:
        if (mouse->button() != Qt::LeftButton)
            return ContactEvent::NotContact;
        phase = Contact::Phase::Down;
        break;
    case QEvent::MouseMove:
        // A move has no button of its own, so the held buttons are asked; press and release name
        // the one that changed.
        if (!(mouse->buttons() & Qt::LeftButton))
            return ContactEvent::NotContact;
        phase = Contact::Phase::Moved;
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton)
            return ContactEvent::NotContact;
        phase = Contact::Phase::Up;
        break;
    default:
        return ContactEvent::NotContact;
    }
    contacts.append({kMouseId, phase, mouse->localPos(), false, mouse->modifiers()});
    return ContactEvent::Contacts;
}

ContactEvent readTablet(const QTabletEvent* tablet, QList<Contact>& contacts)
{
    Contact::Phase phase;
    switch (tablet->type()) {
    case QEvent::TabletPress:
        phase = Contact::Phase::Down;
        break;
    case QEvent::TabletMove:
        // A pen hovering above the surface draws nothing.
        if (!(tablet->buttons() & Qt::LeftButton))
            return ContactEvent::Repeat;
        phase = Contact::Phase::Moved;
        break;
    default:
        // Only the release gets here, as readContacts passes on just three tablet types.
        phase = Contact::Phase::Up;
        break;
    }
    contacts.append({kPenId, phase, tablet->posF(), false, {}});
    return ContactEvent::Contacts;
}

ContactEvent readTouch(const QTouchEvent* touch, QList<Contact>& contacts)
{
    // A cancel need not name its points.
    if (touch->type() == QEvent::TouchCancel)
        return ContactEvent::TouchCancelled;
    // One event can mix phases, such as one finger lifted while another moves. When all the points
    // are stationary the list stays empty and the result is still Contacts.
    for (const QTouchEvent::TouchPoint& point : touch->touchPoints()) {
        Contact::Phase phase;
        if (point.state() == Qt::TouchPointPressed)
            phase = Contact::Phase::Down;
        else if (point.state() == Qt::TouchPointMoved)
            phase = Contact::Phase::Moved;
        else if (point.state() == Qt::TouchPointReleased)
            phase = Contact::Phase::Up;
        else
            continue;  // stationary
        contacts.append({point.id(), phase, point.pos(), true, {}});
    }
    return ContactEvent::Contacts;
}

} // namespace

ContactEvent readContacts(const QEvent* event, QList<Contact>& contacts)
{
    // Cleared for every event, so a list used again never shows the contacts of the one before.
    contacts.clear();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return readMouse(static_cast<const QMouseEvent*>(event), contacts);
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return readTablet(static_cast<const QTabletEvent*>(event), contacts);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return readTouch(static_cast<const QTouchEvent*>(event), contacts);
    default:
        return ContactEvent::NotContact;
    }
}
