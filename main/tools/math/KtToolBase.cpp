/*
 * Passes pinches on a tool window to its board, and remembers whether the window was in view when
 * its watched parent was minimised. event() looks at an event on its way to the base, and
 * eventFilter() turns the parent's state changes into parentMinimized and parentMaximized, paired
 * through m_hiddenWithParent. Neither swallows an event itself: both hand it on to the base.
 */
#include "tools/math/KtToolBase.h"

#include "canvas/Board.h"

#include "ToolScreen.h"

#include <QGestureEvent>
#include <QWindowStateChangeEvent>

KtToolBase::KtToolBase(Board* board, QWidget* parent)
    : ToolWindowBase(parent)
    , m_board(board)
{
}

void KtToolBase::setWatchedParent(QWidget* parent)
{
    watchParent(parent);
    // A mark left from the former parent would make the new one's first restore emit
    // parentMaximized.
    m_hiddenWithParent = false;
}

void KtToolBase::moveToScreenCenter()
{
    const QRect area = ToolScreen::primaryAvailableGeometry();
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
}

void KtToolBase::onApplicationStateChanged(Qt::ApplicationState) {}

void KtToolBase::passPinch(Board* board, QEvent* event)
{
    if (event->type() == QEvent::Gesture && board) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (gestures->gesture(Qt::PinchGesture))
            board->inputGestureEvent(gestures);
    }
}

bool KtToolBase::event(QEvent* event)
{
    passPinch(m_board, event);
    return ToolWindowBase::event(event);
}

bool KtToolBase::eventFilter(QObject* watched, QEvent* event)
{
    auto* parent = qobject_cast<QWidget*>(watchedParent());
    if (isWatchingParent() && parent && watched == parent && event->type() == QEvent::WindowStateChange) {
        if (parent->isMinimized()) {
            // Only a window that was in view comes back with its parent.
            if (isVisible()) {
                m_hiddenWithParent = true;
                emit parentMinimized();
            }
        } else if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
                   && m_hiddenWithParent) {
            // Cleared first, so one minimise yields at most one parentMaximized.
            m_hiddenWithParent = false;
            emit parentMaximized();
        }
    }
    return ToolWindowBase::eventFilter(watched, event);
}
