#include "tools/ToolSocket/KtTcpSocket.h"

#include "tools/KtToolsLog.h"
#include "tools/ToolsConstants.h"

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QTcpSocket>
#include <QTimer>

KtTcpSocket::KtTcpSocket(int clientId, qintptr descriptor, QObject* parent)
    : QThread(parent)
    , m_clientId(clientId)
    , m_descriptor(descriptor)
{
}

KtTcpSocket::~KtTcpSocket()
{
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
    if (!socket.setSocketDescriptor(m_descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        emit error(socket.errorString());
        return;
    }
    QTimer sendTimer;
    sendTimer.setInterval(Platform::ToolLink::kSendIntervalMs);
    m_socket = &socket;
    connect(&sendTimer, &QTimer::timeout, this, &KtTcpSocket::onSendMessageToClientSlot, Qt::DirectConnection);
    connect(&socket, &QTcpSocket::readyRead, this, &KtTcpSocket::onReadMessageSlot, Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &KtTcpSocket::onErrorSlot, Qt::DirectConnection);
    // This object lives in the GUI thread, so the disconnection is handled there.
    connect(&socket, &QAbstractSocket::disconnected, this, &KtTcpSocket::onDisconnectedSlot);
    // First in the queue, before anything the tool manager queued since the connection came in.
    m_sendQueue.prepend(Platform::ToolLink::greetingPayload());
    sendTimer.start();
    exec();
    // Told to quit: the socket closes with the thread, and the GUI thread hears no more of it.
    socket.disconnect(this);
    m_socket = nullptr;
}

void KtTcpSocket::onSendMessageToClientSlot()
{
    for (const auto& sent : m_sendQueue.writeTo(*m_socket)) {
        emit error(QString::fromLatin1(Tools::kSentText).arg(sent.written));
        qCDebug(lcTools) << "tool link" << m_clientId << "sent" << sent.payload;
    }
}

void KtTcpSocket::onReadMessageSlot()
{
    const QByteArray received = m_socket->readAll();
    for (const QByteArray& payload : Platform::ToolLink::unpackPackets(m_receiveRemainder, received))
        emit onReceivePacket_Signal(m_clientId, payload);
}

void KtTcpSocket::onDisconnectedSlot()
{
    emit error(QString::fromLatin1(Tools::kClientDisconnectedText));
    emit onDisconnected_Signal(m_clientId);
    quit();
}

void KtTcpSocket::onErrorSlot()
{
    emit error(m_socket->errorString());
}
