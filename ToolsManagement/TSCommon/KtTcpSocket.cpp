#include "KtTcpSocket.h"

#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPort.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kConnectWaitMs = 30000;

} // namespace

KtTcpSocket::KtTcpSocket()
    : KtTcpSocket(ToolProcess::linkPort())
{
}

KtTcpSocket::KtTcpSocket(quint16 port)
    : m_port(port)
{
}

KtTcpSocket::~KtTcpSocket()
{
    m_closing.storeRelease(1);
    quit();
    wait();
}

void KtTcpSocket::enqueuePacket(const QByteArray& payload)
{
    m_sendQueue.append(payload);
}

void KtTcpSocket::run()
{
    QTcpSocket socket;
    QTimer sendTimer;
    sendTimer.setInterval(Platform::ToolLink::kSendIntervalMs);
    m_socket = &socket;
    connect(&sendTimer, &QTimer::timeout, this, &KtTcpSocket::onSendMessageToServerSlot, Qt::DirectConnection);
    connect(&socket, &QTcpSocket::readyRead, this, &KtTcpSocket::onReadMessageSlot, Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &KtTcpSocket::onErrorSlot, Qt::DirectConnection);
    // This object lives in the GUI thread, so the disconnection is handled there.
    connect(&socket, &QAbstractSocket::disconnected, this, &KtTcpSocket::onDisconnectedSlot);

    socket.connectToHost(QHostAddress(QLatin1String(Platform::ToolLink::kListenHost)), m_port);
    if (!socket.waitForConnected(kConnectWaitMs)) {
        qCWarning(lcTSCommon).noquote() << QStringLiteral("No tool link to the board program on port %1: %2. "
                                                          "The tool runs without it.")
                                               .arg(m_port)
                                               .arg(socket.errorString());
        socket.disconnect(this);
        m_socket = nullptr;
        return;
    }
    m_linked.storeRelease(1);
    sendTimer.start();
    qCDebug(lcTSCommon) << "connect server successful!" << "port" << m_port;
    exec();
    // Told to quit by the destructor: the socket closes with the thread, and the GUI thread hears
    // no more of it, so the program goes on.
    m_linked.storeRelease(0);
    socket.disconnect(this);
    m_socket = nullptr;
}

void KtTcpSocket::onSendMessageToServerSlot()
{
    for (const auto& sent : m_sendQueue.writeTo(*m_socket)) {
        const QString text = QStringLiteral("socket send data len:%1").arg(sent.written);
        qCDebug(lcTSCommon).noquote() << text << sent.payload;
        emit error(text);
    }
}

void KtTcpSocket::onReadMessageSlot()
{
    const QByteArray received = m_socket->readAll();
    for (const QByteArray& payload : Platform::ToolLink::unpackPackets(m_receiveRemainder, received))
        emit onReceivePacket_Signal(payload);
}

void KtTcpSocket::onDisconnectedSlot()
{
    m_linked.storeRelease(0);
    if (m_closing.loadAcquire())
        return;
    qCInfo(lcTSCommon) << "The board program closed the tool link; the tool program ends.";
    ToolProcess::quit();
}

void KtTcpSocket::onErrorSlot()
{
    const QString text = m_socket->errorString();
    qCDebug(lcTSCommon) << "tool link:" << text;
    emit error(text);
}
