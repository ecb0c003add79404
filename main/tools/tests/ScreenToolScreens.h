#pragma once
// What the tests of the board's screen tools set up around a window: the screens of the virtual
// desktop and the board's design screen (the first screen), a compositing manager or none, and the
// mouse events a window gets from a pointer.

#include "utils/ScreenScale.h"

#include "ToolScreen.h"

#include "platform/FakeWindowMetrics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

struct BoardScreens
{
    // `count` screens of `screen`'s size side by side.
    explicit BoardScreens(const QSize& screen = QSize(1920, 1080), int count = 1)
        : screens(QRect(QPoint(0, 0), screen), 96, QRect(QPoint(0, 0), screen),
                  QRect(0, 0, screen.width() * count, screen.height()))
        , m_designBefore(g_screenRect)
    {
        g_screenRect = QRect(QPoint(0, 0), screen);
    }
    ~BoardScreens() { g_screenRect = m_designBefore; }

    ToolScreen::Override screens;
    Platform::FakeWindowMetrics metrics;

private:
    QRect m_designBefore;
};

// A mouse event on `widget` at `at` (its coordinates), the global position from the widget's place.
inline void sendPointer(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
                        Qt::MouseButtons held = Qt::NoButton)
{
    if (type == QEvent::MouseButtonPress)
        held |= button;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
