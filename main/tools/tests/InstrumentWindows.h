#pragma once
// What the tests of the board's instrument windows share: the running main window on a design
// screen of 1920 x 1080 with fixed pens, its page zoomed and scrolled on request, mouse events
// given straight to a window at its own points, and where a page point shows on the screen.

#include "tools/tests/RunningBoard.h"

#include "pen/DrawingStateMgr.h"

#include "ToolScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

struct InstrumentWorld
{
    explicit InstrumentWorld(bool zoomed = false)
        : savedNormal(DrawingStateMgr::instance()->normal())
        , savedDesktop(DrawingStateMgr::instance()->desktop())
    {
        DrawingStateMgr::instance()->normal().pen = QPen(QColor(200, 0, 0), 6);
        DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
        DrawingStateMgr::instance()->desktop().pen = QPen(QColor(0, 0, 200), 3);
        if (zoomed) {
            Board* board = running.board();
            board->zoomSlide(1.5, running.page());
            board->horizontalScrollBar()->setValue(board->horizontalScrollBar()->maximum() / 2);
            board->verticalScrollBar()->setValue(board->verticalScrollBar()->maximum() / 3);
        }
    }
    ~InstrumentWorld()
    {
        DrawingStateMgr::instance()->normal() = savedNormal;
        DrawingStateMgr::instance()->desktop() = savedDesktop;
    }

    Board* board() const { return running.board(); }
    Slide* page() const { return running.page(); }
    IApplication* app() { return &running.world.app; }
    QPoint onScreen(const QPointF& pagePoint) const
    {
        return board()->viewport()->mapToGlobal(board()->mapFromScene(pagePoint));
    }
    int undoSteps() const { return undoStepsOf(board()); }

    ToolScreen::Override screen{QRect(0, 0, 1920, 1080)};
    DrawingState savedNormal;
    DrawingState savedDesktop;
    RunningBoard running;
};

// A mouse event at a point of `window`, with the left button as `buttons` says.
inline void sendMouse(QWidget* window, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

inline void hover(QWidget* window, const QPoint& at)
{
    sendMouse(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// A press at `from`, `steps` moves to `to` and the release there.
inline void dragOn(QWidget* window, const QPoint& from, const QPoint& to, int steps = 6)
{
    sendMouse(window, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        sendMouse(window, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton);
    sendMouse(window, QEvent::MouseButtonRelease, to);
}

// A drag of a handle: its press, moves and release at points of the handle's window.
inline void dragHandle(QWidget* handle, const QPoint& fromInWindow, const QPoint& toInWindow, int steps = 6)
{
    QWidget* window = handle->parentWidget();
    const auto at = [&](const QPoint& p) { return handle->mapFrom(window, p); };
    sendMouse(handle, QEvent::MouseButtonPress, at(fromInWindow));
    for (int i = 1; i <= steps; ++i)
        sendMouse(handle, QEvent::MouseMove, at(fromInWindow + (toInWindow - fromInWindow) * i / steps), Qt::NoButton);
    sendMouse(handle, QEvent::MouseButtonRelease, at(toInWindow));
}

inline bool nearPoint(const QPoint& a, const QPoint& b, int tolerance = 2)
{
    return (a - b).manhattanLength() <= tolerance;
}
