#pragma once
// For the tests of our local servers: waits until a server has read what a client wrote, instead
// of waiting a while and hoping it has. On Linux a local socket's sender is charged with what it
// sent until the receiver has read it, which SIOCOUTQ tells.

#include "KtTestWaits.h"

#include <QLocalSocket>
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

} // namespace KtTests
