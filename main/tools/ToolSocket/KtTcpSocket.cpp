#include "tools/ToolSocket/KtTcpSocket.h"

#include "tools/KtToolsLog.h"
#include "tools/ToolsConstants.h"

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// What one read takes from the socket: a few hundred payloads at most, so that the connection
// stops close to its limit of payloads in flight.
constexpr qint64 kReadChunkBytes = 4096;
// What the socket itself holds unread; beyond it the system's buffers fill and hold the peer.
constexpr qint64 kReadBufferBytes = 64 * 1024;

} // namespace

KtTcpSocket::KtTcpSocket(int clientId, qintptr descriptor, int registrationTimeoutMs, QObject* parent)
    : QThread(parent)
    , m_clientId(clientId)
    , m_descriptor(descriptor)
    , m_registrationTimeoutMs(registrationTimeoutMs)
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

void KtTcpSocket::payloadApplied()
{
    m_inFlight.fetch_sub(1);
}

void KtTcpSocket::run()
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(m_descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        emit error(socket.errorString());
        return;
    }
    socket.setReadBufferSize(kReadBufferBytes);
    QTimer sendTimer;
    sendTimer.setInterval(Platform::ToolLink::kSendIntervalMs);
    QTimer registration;
    registration.setSingleShot(true);
    registration.setInterval(m_registrationTimeoutMs);
    connect(&registration, &QTimer::timeout, this, &KtTcpSocket::closeUnregistered, Qt::DirectConnection);
    m_registration = &registration;
    m_socket = &socket;
    connect(&sendTimer, &QTimer::timeout, this, &KtTcpSocket::onSendMessageToClientSlot, Qt::DirectConnection);
    connect(&socket, &QTcpSocket::readyRead, this, &KtTcpSocket::onReadMessageSlot, Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &KtTcpSocket::onErrorSlot, Qt::DirectConnection);
    // This object lives in the GUI thread, so the disconnection is handled there.
    connect(&socket, &QAbstractSocket::disconnected, this, &KtTcpSocket::onDisconnectedSlot);
    // First in the queue, before anything the tool manager queued since the connection came in.
    m_sendQueue.prepend(Platform::ToolLink::greetingPayload());
    sendTimer.start();
    registration.start();
    exec();
    // Told to quit: the socket closes with the thread, and the GUI thread hears no more of it.
    socket.disconnect(this);
    m_registration = nullptr;
    m_socket = nullptr;
}

void KtTcpSocket::onSendMessageToClientSlot()
{
    for (const auto& sent : m_sendQueue.writeTo(*m_socket)) {
        emit error(QString::fromLatin1(Tools::kSentText).arg(sent.written));
        qCDebug(lcTools) << "tool link" << m_clientId << "sent" << sent.payload;
    }
    // What waited while the board caught up is read now.
    if (m_socket->bytesAvailable() > 0)
        onReadMessageSlot();
}

void KtTcpSocket::onReadMessageSlot()
{
    using namespace Platform::ToolLink;
    while (m_inFlight.load() < kMaxPayloadsInFlight && m_socket->bytesAvailable() > 0) {
        const QByteArray received = m_socket->read(kReadChunkBytes);
        for (const QByteArray& payload : unpackPackets(m_receiveRemainder, received)) {
            if (m_registration->isActive()
                && ToolLinkPayload(payload).command() == int(Platform::ToolLinkCommand::ToBoard::Register))
                m_registration->stop();
            m_inFlight.fetch_add(1);
            emit onReceivePacket_Signal(m_clientId, payload);
        }
    }
}

void KtTcpSocket::closeUnregistered()
{
    qCWarning(lcTools).noquote() << QStringLiteral("The tool link closed connection %1: it did not register within "
                                                   "%2 s.")
                                        .arg(m_clientId)
                                        .arg(m_registrationTimeoutMs / 1000.0);
    // The disconnection reaches the GUI thread, which forgets the connection.
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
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
