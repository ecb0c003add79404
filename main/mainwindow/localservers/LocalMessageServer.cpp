/*
 * Turns each incoming local connection into at most one text signal. acceptConnections() gives
 * each pending socket a collector of its own, which gathers bytes as they arrive and ends at a
 * NUL, a hang-up, the time-out or an oversized message. In the first three cases the text, unless
 * empty, goes through a callback that emits messageReceived; an oversized message is only logged.
 * The collector is its socket's child, so deleting the socket frees both.
 */
#include "mainwindow/localservers/LocalMessageServer.h"

#include "mainwindow/localservers/LocalServersLog.h"

#include "platform/UserLocalServer.h"

#include <QLocalSocket>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// A file path with its command fits many times over; more is no message of the camera program.
constexpr int kMaxMessageBytes = 64 * 1024;

// Collects the bytes of one connection, hands its message over once and closes it. Lives as a
// child of its socket.
class MessageConnection : public QObject
{
public:
    using Deliver = std::function<void(const QString& text)>;

    MessageConnection(QLocalSocket* socket, int timeoutMs, QString serverName, Deliver deliver)
        : QObject(socket), m_socket(socket), m_serverName(std::move(serverName)), m_deliver(std::move(deliver))
    {
        connect(socket, &QLocalSocket::readyRead, this, [this] { collect(); });
        connect(socket, &QLocalSocket::disconnected, this, [this] { finish(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { finish(); });
        m_timer.start(timeoutMs);
        collect();  // what arrived before we looked
    }

private:
    void collect()
    {
        if (m_done)
            return;
        m_bytes += m_socket->readAll();
        if (m_bytes.contains('\0')) {
            finish();
        } else if (m_bytes.size() > kMaxMessageBytes) {
            qCWarning(lcLocalServers) << "Refused a message of more than" << kMaxMessageBytes << "bytes on"
                                      << m_serverName << "- the connection was closed, nothing was done.";
            close();
        }
    }

    void finish()
    {
        if (m_done)
            return;
        // Takes what is still unread when the hang-up or the time-out comes first.
        m_bytes += m_socket->readAll();
        // Without a NUL, indexOf gives -1 and all the bytes are the text.
        const int end = m_bytes.indexOf('\0');
        const QString text = QString::fromLatin1(end < 0 ? m_bytes : m_bytes.left(end));
        qCDebug(lcLocalServers) << "byte-----====" << m_bytes << "on" << m_serverName;
        // Closes first, so the connection is already given up when the receivers act on the text.
        close();
        if (!text.isEmpty())
            m_deliver(text);
    }

    void close()
    {
        // Set before disconnecting, which can emit disconnected at once and so call finish()
        // again; the flag makes that call return.
        m_done = true;
        m_timer.stop();
        m_socket->disconnectFromServer();
        m_socket->deleteLater();
    }

    QLocalSocket* m_socket;
    QString m_serverName;
    Deliver m_deliver;
    QTimer m_timer;
    QByteArray m_bytes;
    bool m_done = false;
};

} // namespace

LocalMessageServer::LocalMessageServer(const QString& name, int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_timeoutMs(timeoutMs)
{
    connect(&m_server, &QLocalServer::newConnection, this, &LocalMessageServer::acceptConnections);
}

Status LocalMessageServer::listen()
{
    return Platform::listenForUser(m_server, m_name);
}

bool LocalMessageServer::isListening() const
{
    return m_server.isListening();
}

QString LocalMessageServer::name() const
{
    return m_name;
}

void LocalMessageServer::acceptConnections()
{
    // One signal may stand for several waiting sockets, so the queue is emptied until it gives
    // null.
    while (QLocalSocket* socket = m_server.nextPendingConnection())
        new MessageConnection(socket, m_timeoutMs, m_name, [this](const QString& text) { emit messageReceived(text); });
}
