/*
 * Turns the key presses of the tray with command buttons into signals. Slot keys change the record
 * and send it whole, while command keys emit a plain signal and leave the record alone.
 */
#include "pen/PenTray/KtPenTray2M.h"

#include "pen/PenTrayConstants.h"

#include <QKeyEvent>

KtPenTray2M::KtPenTray2M(QObject* parent)
    : QObject(parent)
{
}

void KtPenTray2M::init()
{
    m_slots.putAllDown();
}

STPENSTATUSC KtPenTray2M::getPenStatus()
{
    return m_slots.status();
}

bool KtPenTray2M::isAvailable()
{
    return true;
}

bool KtPenTray2M::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // This is an exact comparison, so Ctrl+Shift+Alt passes on to the test below, while
    // Ctrl+Shift+S matches neither and is refused. With Ctrl alone, keys other than S return false
    // at once.
    if (modifiers == Qt::ControlModifier) {
        if (event->key() != Qt::Key_S)
            return false;
        emit saveSignal();
        return true;
    }
    const Qt::KeyboardModifiers needed = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    if ((modifiers & needed) != needed)
        return false;
    // The tray has no pen slots of its own: only the eraser (5) and the pointer (6) report.
    switch (event->key()) {
    // Picking up the eraser puts 2 in status[4]; the pointer's slot keeps its state, so both can
    // be up together.
    case Qt::Key_I: emit penStatusChanged(false, m_slots.set(5, PenTray::kPickedUp)); return true;
    case Qt::Key_J: emit penStatusChanged(false, m_slots.set(6, PenTray::kPickedUp)); return true;
    case Qt::Key_K: emit penStatusChanged(false, m_slots.set(5, PenTray::kPutDown)); return true;
    case Qt::Key_L: emit penStatusChanged(false, m_slots.set(6, PenTray::kPutDown)); return true;
    case Qt::Key_M: emit splitBoardSignal(); return true;
    case Qt::Key_V: emit saveSignal(); return true;
    case Qt::Key_W: emit lockSignal(); return true;
    case Qt::Key_X: emit toggleDesktopModeSignal(); return true;
    case Qt::Key_Y: emit toggleKeyboardSignal(); return true;
    case Qt::Key_Z: emit startSignal(); return true;
    default: return false;
    }
}
