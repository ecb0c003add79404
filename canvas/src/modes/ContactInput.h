#pragma once
// The contacts that one viewport event of a board carries, for the modes that draw: the mouse,
// the pen and every touch point, each with a stable id from press to release (the mouse -1, the
// pen -2, a touch point its own id).

#include <QList>
#include <QPointF>

class QEvent;

struct Contact
{
    enum class Phase { Down, Moved, Up };
    int id = 0;
    Phase phase = Phase::Down;
    QPointF viewportPos;
    bool touch = false;
    // The keys held with a mouse press (Ctrl adds to a selection); none for pen and touch.
    Qt::KeyboardModifiers modifiers;
};

enum class ContactEvent {
    NotContact,  // not an input event of a contact: the view handles it
    Repeat,      // a mouse event that the toolkit made from pen or touch: drawn already, consumed
    Contacts,    // consumed; the contacts are filled in
    TouchCancelled,  // the system took the touch sequence away: every touch contact ends unfinished
};

// Reads the event's contacts into contacts (cleared first).
ContactEvent readContacts(const QEvent* event, QList<Contact>& contacts);
