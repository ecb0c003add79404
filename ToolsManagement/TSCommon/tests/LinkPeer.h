#pragma once
// The board program's end of one tool link, for the tests: a server on a free loopback port that
// takes one connection, reads its frames with the link's own splitter and writes frames to it.

#include "KtTestWaits.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolsType.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

class LinkPeer
{
public:
    LinkPeer() { m_server.listen(QHostAddress::LocalHost, 0); }

    quint16 port() const { return m_server.serverPort(); }
    // Waits for the tool to connect. The connection may already have been taken from the socket
    // by the event loop (a test that waited for its window ran it): it is then pending, and
    // waiting for a new one would wait for one that never comes.
    bool accept()
    {
        if (!m_peer && !m_server.hasPendingConnections() && !m_server.waitForNewConnection(KtTests::kWaitMs))
            return false;
        if (!m_peer)
            m_peer.reset(m_server.nextPendingConnection());
        return m_peer != nullptr;
    }
    // Every payload received so far; call it inside QTRY_*, which runs the event loop.
    QByteArrayList received()
    {
        if (m_peer)
            m_payloads += Platform::ToolLink::unpackPackets(m_remainder, m_peer->readAll());
        return m_payloads;
    }
    // All the frames in one write, so that they arrive in one read.
    void send(const QByteArrayList& payloads)
    {
        QByteArray bytes;
        for (const QByteArray& payload : payloads)
            bytes += Platform::ToolLink::packPacket(payload).value();
        m_peer->write(bytes);
        m_peer->flush();
    }
    void hangUp()
    {
        m_peer->disconnectFromHost();
        if (m_peer->state() != QAbstractSocket::UnconnectedState)
            m_peer->waitForDisconnected(KtTests::kWaitMs);
    }
    // Greets the tool with the board name it has and waits for its answer, the registration of
    // ToolProcess's program name. The tool sends what it queued in order, so all it queued before
    // it took the greeting has arrived by then: a test proves that the tool sent nothing more by
    // this round trip instead of by waiting a while. The answer's index in received(), or -1 when
    // it did not come.
    int roundTrip()
    {
        const int from = received().size();
        const QByteArray answer =
            Platform::ToolLink::registrationPayload(Platform::toolTypeOfProgram(ToolProcess::programName()));
        send({"0;" + ToolProcess::boardApplicationName().toLatin1()});
        int at = -1;
        (void)QTest::qWaitFor(
            [&] {
                at = received().indexOf(answer, from);
                return at >= 0;
            },
            KtTests::kWaitMs);
        return at;
    }
    bool closedByTool() const { return m_peer && m_peer->state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_peer;
    QByteArray m_remainder;
    QByteArrayList m_payloads;
};

// Counts the tool program's quits while it lives.
class QuitCounter
{
public:
    QuitCounter()
    {
        s_count = 0;
        ToolProcess::setQuitHandler([] { ++s_count; });
    }
    ~QuitCounter() { ToolProcess::setQuitHandler(nullptr); }
    int count() const { return s_count; }

private:
    static inline int s_count = 0;
};
