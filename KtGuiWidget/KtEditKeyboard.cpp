/*
 * Sets an edit up for tap gestures and later acts on the tap's start, leaving its end to the log.
 */
#include "KtEditKeyboard.h"

#include "KtGuiFunctions.h"
#include "KtGuiWidgetLog.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QTapGesture>
#include <QWidget>

namespace KtEditKeyboard {

void watch(QWidget* edit, QObject* filter)
{
    edit->installEventFilter(filter);
    edit->grabGesture(Qt::TapGesture);
}

void onGesture(QEvent* event)
{
    // The cast is unchecked: callers must pass only events of type QEvent::Gesture, as
    // KtEditFilter does.
    auto* gestureEvent = static_cast<QGestureEvent*>(event);
    QGesture* tap = gestureEvent->gesture(Qt::TapGesture);
    // The event may carry other gestures and no tap.
    if (!tap)
        return;
    if (tap->state() == Qt::GestureStarted) {
        qCDebug(lcKtGuiWidget) << "Tap started";
        if (!QCoreApplication::testAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents))
            showTabTip();
    } else if (tap->state() == Qt::GestureFinished) {
        qCDebug(lcKtGuiWidget) << "Tap finished";
    }
}

} // namespace KtEditKeyboard
