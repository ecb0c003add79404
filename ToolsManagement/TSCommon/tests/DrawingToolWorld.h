#pragma once
// What the tests of a drawing tool set up around its window: a fixed primary screen, a board end
// of the tool link on which the window's own link connects, recorded input regions and counted
// quits. Declare it before the window: the window's link takes the port when it is made.

#include "KtTcpSocket.h"
#include "KtTestWaits.h"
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
    // What the tool sent after its link came up (the answers to the world's own round trips left
    // out), once it holds `count` payloads or the wait has ended.
    QByteArrayList sent(int count)
    {
        (void)QTest::qWaitFor([&] { return fromTool().size() >= count; }, KtTests::kWaitMs);
        return fromTool();
    }
    // True when the tool has sent nothing beyond its first `count` payloads by the time it answers
    // a greeting sent now: whatever it queued before it took the greeting comes first.
    bool sendsNothingBeyond(int count)
    {
        ++m_sentToTool;
        const int answer = board.roundTrip();
        if (answer < 0)
            return false;
        m_roundTrips.append(answer);
        return fromTool().size() == count;
    }
    // Hands `payloads` to the window's link and waits until the window has taken them all.
    [[nodiscard]] bool fromBoard(const QByteArrayList& payloads)
    {
        board.send(payloads);
        m_sentToTool += payloads.size();
        return QTest::qWaitFor(
            [&] { return KtTcpSocket::payloadsHandedOver() - m_handedOverBefore >= m_sentToTool; },
            KtTests::kWaitMs);
    }

    ToolScreen::Override screen;
    const quint16 previousPort;
    const QString previousName;
    LinkPeer board;
    Platform::FakeWindowInputRegion inputRegion;
    QuitCounter quits;

private:
    QByteArrayList fromTool()
    {
        QByteArrayList payloads = board.received();
        for (int i = m_roundTrips.size() - 1; i >= 0; --i)
            payloads.removeAt(m_roundTrips[i]);
        return payloads;
    }

    const int m_handedOverBefore = KtTcpSocket::payloadsHandedOver();
    int m_sentToTool = 0;
    QList<int> m_roundTrips;  // indexes in board.received(), rising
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
