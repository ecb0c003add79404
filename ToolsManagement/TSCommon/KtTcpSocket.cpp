#include "KtTcpSocket.h"

#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPort.h"
#include "platform/messages/ToolLinkSendQueue.h"

#include <QAtomicInteger>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kConnectWaitMs = 30000;

int s_handedOver = 0;  // GUI thread only

} // namespace

struct KtTcpSocket::Private
{
    explicit Private(quint16 linkPort) : port(linkPort) {}

    const quint16 port;
    QTcpSocket* socket = nullptr;  // the link thread's, while run() runs
    QAtomicInteger<int> linked = 0;
    QAtomicInteger<int> closing = 0;  // set by the destructor: a disconnection then quits nothing
    Platform::ToolLink::SendQueue sendQueue;  // the only member both threads use
    QByteArray receiveRemainder;  // link thread only
};

KtTcpSocket::KtTcpSocket()
    : KtTcpSocket(ToolProcess::linkPort())
{
}

KtTcpSocket::KtTcpSocket(quint16 port)
    : d(std::make_unique<Private>(port))
{
}

bool KtTcpSocket::isLinked() const
{
    return d->linked.loadAcquire() != 0;
}

int KtTcpSocket::payloadsHandedOver()
{
    return s_handedOver;
}

KtTcpSocket::~KtTcpSocket()
{
    d->closing.storeRelease(1);
    quit();
    wait();
}

void KtTcpSocket::enqueuePacket(const QByteArray& payload)
{
    d->sendQueue.append(payload);
}

void KtTcpSocket::run()
{
    QTcpSocket socket;
    QTimer sendTimer;
    sendTimer.setInterval(Platform::ToolLink::kSendIntervalMs);
    d->socket = &socket;
    connect(&sendTimer, &QTimer::timeout, this, &KtTcpSocket::onSendMessageToServerSlot, Qt::DirectConnection);
    connect(&socket, &QTcpSocket::readyRead, this, &KtTcpSocket::onReadMessageSlot, Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &KtTcpSocket::onErrorSlot, Qt::DirectConnection);
    // This object lives in the GUI thread, so the disconnection is handled there.
    connect(&socket, &QAbstractSocket::disconnected, this, &KtTcpSocket::onDisconnectedSlot);

    socket.connectToHost(QHostAddress(QLatin1String(Platform::ToolLink::kListenHost)), d->port);
    if (!socket.waitForConnected(kConnectWaitMs)) {
        qCWarning(lcTSCommon).noquote() << QStringLiteral("No tool link to the board program on port %1: %2. "
                                                          "The tool runs without it.")
                                               .arg(d->port)
                                               .arg(socket.errorString());
        socket.disconnect(this);
        d->socket = nullptr;
        return;
    }
    d->linked.storeRelease(1);
    sendTimer.start();
    qCDebug(lcTSCommon) << "connect server successful!" << "port" << d->port;
    exec();
    // Told to quit by the destructor: the socket closes with the thread, and the GUI thread hears
    // no more of it, so the program goes on.
    d->linked.storeRelease(0);
    socket.disconnect(this);
    d->socket = nullptr;
}

void KtTcpSocket::onSendMessageToServerSlot()
{
    for (const auto& sent : d->sendQueue.writeTo(*d->socket)) {
        const QString text = QStringLiteral("socket send data len:%1").arg(sent.written);
        qCDebug(lcTSCommon).noquote() << text << sent.payload;
        emit error(text);
    }
}

void KtTcpSocket::onReadMessageSlot()
{
    const QByteArray received = d->socket->readAll();
    for (const QByteArray& payload : Platform::ToolLink::unpackPackets(d->receiveRemainder, received)) {
        emit onReceivePacket_Signal(payload);
        // Queued on the GUI thread behind the window's own call for this payload.
        QMetaObject::invokeMethod(this, [] { ++s_handedOver; }, Qt::QueuedConnection);
    }
}

void KtTcpSocket::onDisconnectedSlot()
{
    d->linked.storeRelease(0);
    if (d->closing.loadAcquire())
        return;
    qCInfo(lcTSCommon) << "The board program closed the tool link; the tool program ends.";
    ToolProcess::quit();
}

void KtTcpSocket::onErrorSlot()
{
    const QString text = d->socket->errorString();
    qCDebug(lcTSCommon) << "tool link:" << text;
    emit error(text);
}
