#include "tools/math/KtToolBase.h"

#include "canvas/Board.h"

#include "ToolScreen.h"

#include <QGestureEvent>
#include <QWindowStateChangeEvent>

KtToolBase::KtToolBase(Board* board, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

void KtToolBase::setWatchedParent(QWidget* parent)
{
    if (m_watchedParent && m_watchingParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent;
    m_watchingParent = parent != nullptr;
    m_hiddenWithParent = false;
    if (parent)
        parent->installEventFilter(this);
}

void KtToolBase::setStayOnTop(bool on)
{
    setWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

void KtToolBase::moveToScreenCenter()
{
    const QRect area = ToolScreen::primaryAvailableGeometry();
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
}

void KtToolBase::onApplicationStateChanged(Qt::ApplicationState) {}

void KtToolBase::onParentShown()
{
    show();
    raise();
}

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
    return QWidget::event(event);
}

bool KtToolBase::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watchingParent && watched == m_watchedParent && event->type() == QEvent::WindowStateChange) {
        if (m_watchedParent->isMinimized()) {
            // Only a window that was in view comes back with its parent.
            if (isVisible()) {
                m_hiddenWithParent = true;
                emit parentMinimized();
            }
        } else if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
                   && m_hiddenWithParent) {
            m_hiddenWithParent = false;
            emit parentMaximized();
        }
    }
    return QWidget::eventFilter(watched, event);
}
