/*
 * Moves the view with one contact, through the scroll bars, and zooms the current slide with a
 * pinch. handleEvent looks for a gesture first and reads any other event as contacts. Both ways
 * share the flags in Private: a pinch stops the drag, and no drag starts while a pinch runs.
 */
#include "canvas/RoamingMode.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "modes/ContactInput.h"

#include <QEvent>
#include <QGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>

struct RoamingMode::Private
{
    // Follows the slide's zoom after each pinch step; setScalueValue only stores a number here and
    // does not zoom the view.
    double scale = 1.0;
    // The contact that drags the view, and where it was last.
    bool dragging = false;
    int dragId = 0;
    QPointF last;
    // The zoom when the running pinch began; a pinch scales from there.
    bool pinching = false;
    double pinchStart = 1.0;
};

RoamingMode::RoamingMode(Board* board)
    : IBoardMode(board)
    , d(std::make_unique<Private>())
{
}

RoamingMode::~RoamingMode() = default;

Q_CANVAS_ENUM::ModeType RoamingMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_Roaming;
}

bool RoamingMode::handleEvent(QEvent* event)
{
    Board* view = board();
    if (event->type() == QEvent::Gesture) {
        auto* gesture = static_cast<QGestureEvent*>(event);
        auto* pinch = static_cast<QPinchGesture*>(gesture->gesture(Qt::PinchGesture));
        Slide* slide = view->currentSlide();
        if (!pinch || !slide)
            return false;
        // Two fingers zoom: the drag of the first finger stops.
        d->dragging = false;
        // A pinch can also be joined midway, for instance after a touch cancel cleared the flag;
        // the slide's present zoom is then the base.
        if (!d->pinching || pinch->state() == Qt::GestureStarted) {
            d->pinching = true;
            d->pinchStart = slide->getZoomValue();
        }
        // The total factor counts from the start of the gesture, so it multiplies the zoom kept
        // from then: 1.5 with a factor of 2 asks for 3.0. Using the current zoom would compound it
        // at each step.
        view->zoomSlide(d->pinchStart * pinch->totalScaleFactor(), slide);
        // Read back from the slide, so that the stored scale is the zoom it reports and not the
        // one asked for.
        d->scale = slide->getZoomValue();
        if (pinch->state() == Qt::GestureFinished || pinch->state() == Qt::GestureCanceled)
            d->pinching = false;
        gesture->accept(pinch);
        return true;
    }
    QList<Contact> contacts;
    switch (readContacts(event, contacts)) {
    case ContactEvent::NotContact:
        return false;
    case ContactEvent::Repeat:
        return d->dragging;
    case ContactEvent::TouchCancelled:
        d->dragging = false;
        d->pinching = false;
        return true;
    case ContactEvent::Contacts:
        break;
    }
    for (const Contact& contact : qAsConst(contacts)) {
        switch (contact.phase) {
        case Contact::Phase::Down:
            // The first contact keeps the drag; further fingers are ignored while it lasts.
            if (!d->dragging && !d->pinching) {
                d->dragging = true;
                d->dragId = contact.id;
                d->last = contact.viewportPos;
            }
            break;
        case Contact::Phase::Moved:
            if (d->dragging && contact.id == d->dragId) {
                // The page follows the finger: the view scrolls the other way.
                const QPointF delta = contact.viewportPos - d->last;
                d->last = contact.viewportPos;
                // A move of (10, -4) pixels lowers the horizontal value by 10 and raises the
                // vertical one by 4.
                view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() - qRound(delta.x()));
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() - qRound(delta.y()));
            }
            break;
        case Contact::Phase::Up:
            // A finger that is still down does not take over the drag, since only a new Down
            // starts one.
            if (contact.id == d->dragId)
                d->dragging = false;
            break;
        }
    }
    event->accept();
    return true;
}

void RoamingMode::setScalueValue(double value)
{
    d->scale = value;
}

double RoamingMode::scalueValue() const
{
    return d->scale;
}
