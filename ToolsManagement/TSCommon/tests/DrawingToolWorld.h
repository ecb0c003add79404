#pragma once
// What the tests of a drawing tool set up around its window: a fixed primary screen, a board end
// of the tool link on which the window's own link connects, recorded input regions and counted
// quits. Declare it before the window: the window's link takes the port when it is made.

#include "LinkPeer.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include "platform/FakeWindowInputRegion.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

struct DrawingToolWorld
{
    explicit DrawingToolWorld(const QRect& primary = QRect(0, 0, 1920, 1080),
                              const QRect& available = QRect(0, 0, 1920, 1040), int logicalDpi = 96)
        : screen(primary, logicalDpi, available,
                 QRect(QPoint(0, 0), QSize(primary.right() + 1, primary.bottom() + 1)))
        , previousPort(ToolProcess::linkPort())
        , previousName(ToolProcess::programName())
    {
        ToolProcess::setLinkPort(board.port());
    }
    ~DrawingToolWorld()
    {
        ToolProcess::setLinkPort(previousPort);
        ToolProcess::setProgramName(previousName);
    }
    // The program name the tool answers the greeting by.
    void setProgramName(const QString& name) { ToolProcess::setProgramName(name); }

    // Waits for the window's link; after it, board.received() holds what the tool sent.
    bool linked() { return board.accept(); }
    // What the tool sent after its link came up, waiting up to a send tick or two for `count`.
    QByteArrayList sent(int count)
    {
        (void)QTest::qWaitFor([&] { return board.received().size() >= count; }, 2000);
        return board.received();
    }
    // True when nothing (more) arrives within a few send ticks.
    bool sendsNothingBeyond(int count)
    {
        QTest::qWait(200);
        return board.received().size() == count;
    }
    // Hands `payloads` to the window's link and waits until it has read them.
    void fromBoard(const QByteArrayList& payloads)
    {
        board.send(payloads);
        QTest::qWait(100);
    }

    ToolScreen::Override screen;
    const quint16 previousPort;
    const QString previousName;
    LinkPeer board;
    Platform::FakeWindowInputRegion inputRegion;
    QuitCounter quits;
};

// A mouse event on `widget` at `at` (the widget's coordinates), the global position from the
// widget's place.
inline void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons held = Qt::NoButton)
{
    if (type == QEvent::MouseButtonPress)
        held |= button;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A press, moves through `path` and a release on `widget`; `hover` moves over it first.
inline void stroke(QWidget& widget, const QVector<QPoint>& path, bool hover = true)
{
    if (hover)
        sendMouse(widget, QEvent::MouseMove, path.first(), Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonPress, path.first());
    for (int i = 1; i < path.size(); ++i)
        sendMouse(widget, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, path.last());
}
