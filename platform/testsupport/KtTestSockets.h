#pragma once
// For the tests of our servers: waits until a local server has read what a client wrote, instead
// of waiting a while and hoping it has (on Linux a local socket's sender is charged with what it
// sent until the receiver has read it, which SIOCOUTQ tells), and TCP ports of the test's own.

#include "KtTestWaits.h"

#include <QHostAddress>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTest>

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace KtTests {

// What the client has handed to the system that the server end has not read yet; -1 when the
// socket is closed or the system does not tell.
inline qint64 unreadByServer(const QLocalSocket& client)
{
    int queued = 0;
    const qintptr descriptor = client.socketDescriptor();
    if (descriptor < 0 || ::ioctl(int(descriptor), SIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

// Waits until the server has read all that the client wrote, or has closed the connection. The
// wait runs the event loop, so a server on this thread reads meanwhile.
inline bool takenByServer(QLocalSocket& client, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(
        [&] {
            return client.state() != QLocalSocket::ConnectedState
                || (client.bytesToWrite() == 0 && unreadByServer(client) == 0);
        },
        timeoutMs);
}

// A loopback port that nobody listens on just now, which the system picked: a server of a test
// listens there rather than on its fixed port, so that two test runs, or a test and a board that
// runs on this machine, never meet. 0 when the system gave none.
inline quint16 freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace KtTests
