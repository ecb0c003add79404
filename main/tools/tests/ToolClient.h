#pragma once
// A tool program's end of the tool link for the tests: a socket on the test's thread that reads with
// the link's own splitter.

#include "KtTestSockets.h"
#include "KtTestWaits.h"

#include "platform/messages/ToolLinkFrame.h"

#include <QByteArrayList>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class ToolClient
{
public:
    explicit ToolClient(quint16 port) { m_socket.connectToHost(QHostAddress::LocalHost, port); }

    bool connected() { return m_socket.waitForConnected(KtTests::kWaitMs); }
    bool closedByServer() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    // Every payload received so far; call it inside QTRY_*, which runs the event loop.
    QByteArrayList received()
    {
        m_payloads += Platform::ToolLink::unpackPackets(m_remainder, m_socket.readAll());
        return m_payloads;
    }
    void write(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    void send(const QByteArray& payload) { write(Platform::ToolLink::packPacket(payload).value()); }
    void hangUp() { m_socket.abort(); }

private:
    QTcpSocket m_socket;
    QByteArray m_remainder;
    QByteArrayList m_payloads;
};
