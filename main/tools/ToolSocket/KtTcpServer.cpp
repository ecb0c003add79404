/*
 * Accepts connections from tool programs, gives each accepted one a thread object of its own, and
 * hands their payloads on one at a time. A new connection passes refusal, gets an id and is
 * entered in both m_clients, the connections being served, and m_threads, which also keeps those
 * still winding down. Payloads from all connections wait in m_pending until applyNext emits them
 * and tells the sending thread. Construction already starts listening, and destruction ends the
 * threads before the published port is withdrawn.
 */
#include "tools/ToolSocket/KtTcpServer.h"

#include "core/CoreConstants.h"
#include "tools/KtToolsLog.h"
#include "tools/ToolSocket/KtTcpSocket.h"
#include "tools/ToolsConstants.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "platform/messages/PeerUsers.h"
#include "platform/messages/ToolLinkPort.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSettings>
#include <QTcpSocket>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// How long one turn of the event loop applies received payloads: a frame at 60 Hz.
constexpr qint64 kApplyTurnMs = 16;

quint16 configuredPort()
{
    const std::unique_ptr<QSettings> advance =
        Platform::openSettingsFile(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    return Platform::ToolLink::configuredPort(*advance);
}

// The descriptor has to be taken over by a socket to be closed; abort then drops the connection
// without waiting for unsent data.
void closeAtOnce(qintptr descriptor)
{
    QTcpSocket socket;
    if (socket.setSocketDescriptor(descriptor))
        socket.abort();
}

} // namespace

KtTcpServer::KtTcpServer(QObject* parent)
    : QTcpServer(parent)
    , m_maxClients(Tools::kMaxToolClients)
    , m_host(QLatin1String(Platform::ToolLink::kListenHost))
    , m_port(configuredPort())
    , m_registrationTimeoutMs(Tools::kRegistrationTimeoutMs)
{
    startListen();
}

// Takes host and port from the caller instead of the settings file, and has its own client limit.
KtTcpServer::KtTcpServer(const QString& host, int port, QObject* parent)
    : QTcpServer(parent)
    , m_maxClients(Tools::kMaxToolClientsOfHostPort)
    , m_host(host)
    , m_port(port)
    , m_registrationTimeoutMs(Tools::kRegistrationTimeoutMs)
{
    startListen();
}

KtTcpServer::~KtTcpServer()
{
    endThreads();
    if (isListening())
        Platform::ToolLink::publishPort(0);
}

// Can be called again to apply a new host or port: the server is closed first, since it cannot
// listen twice. If the wanted port is taken, the system picks a free one, and the published number
// is the one really in use.
void KtTcpServer::startListen()
{
    m_clients.clear();
    close();
    const QHostAddress address(m_host);
    // The listen step takes the port as a 16-bit number.
    const quint16 port = quint16(m_port);
    if (listen(address, port)) {
        qCInfo(lcTools).noquote() << QStringLiteral("The tool link listens on %1 port %2.").arg(m_host).arg(serverPort());
        Platform::ToolLink::publishPort(serverPort());
        return;
    }
    // Read before the second attempt, which would replace the text. A port of 0 already asked for
    // any free port, so it gets no second attempt.
    const QString reason = errorString();
    if (port != 0 && listen(address, 0)) {
        qCWarning(lcTools).noquote() << QStringLiteral("The tool link cannot listen on %1 port %2: %3. It listens on "
                                                       "port %4 instead, which the tool programs find in %5.")
                                            .arg(m_host)
                                            .arg(port)
                                            .arg(reason)
                                            .arg(serverPort())
                                            .arg(QLatin1String(Platform::ToolLink::kPortVariable));
        Platform::ToolLink::publishPort(serverPort());
        return;
    }
    qCWarning(lcTools).noquote() << QStringLiteral("The tool link cannot listen on %1 at all (port %2: %3). Tool "
                                                   "programs cannot report to the board.")
                                        .arg(m_host)
                                        .arg(port)
                                        .arg(reason);
    Platform::ToolLink::publishPort(0);
    emit error(QString::fromLatin1(Tools::kListenErrorText));
}

// Only stored: a server that is already listening keeps its address until startListen runs again.
// The same goes for the port below.
void KtTcpServer::setListenHost(const QString& host)
{
    m_host = host;
}

void KtTcpServer::setListenPort(const int& port)
{
    m_port = port;
}

// True means that the payload was queued with the connection's thread, not that the program has
// received it. An unknown id and a thread object already deleted both give false.
bool KtTcpServer::sendToClient(int clientId, const QByteArray& payload)
{
    const QPointer<KtTcpSocket> thread = m_clients.value(clientId);
    if (!thread)
        return false;
    thread->enqueuePacket(payload);
    return true;
}

// With three programs connected, a limit of 2 is refused and the old one stays; a limit of 3 is
// taken and keeps further programs out.
bool KtTcpServer::setMaxClients(int count)
{
    if (count < m_clients.size())
        return false;
    m_maxClients = count;
    return true;
}

void KtTcpServer::closeAllClients()
{
    // quit only asks a thread to end and does not wait. The threads stay in m_threads, so
    // endThreads can still wait for one that is slow to finish.
    for (const QPointer<KtTcpSocket>& thread : qAsConst(m_clients)) {
        if (thread)
            thread->quit();
    }
    m_clients.clear();
    disconnect();
}

void KtTcpServer::onDisconnectedSlot(int clientId)
{
    // take removes the entry first, so the count sent below no longer includes this client, and
    // forgetThread finds nothing left to do when the thread finishes.
    if (const QPointer<KtTcpSocket> thread = m_clients.take(clientId))
        thread->quit();
    // The error signal also carries plain status texts such as this count, so a listener cannot
    // treat every one as a failure.
    emit error(QString::fromLatin1(Tools::kClientCountText).arg(m_clients.size()));
    emit onDisconnected_Signal(clientId);
}

void KtTcpServer::incomingConnection(qintptr descriptor)
{
    if (const QString why = refusal(descriptor); !why.isEmpty()) {
        qCWarning(lcTools).noquote() << "The tool link closed a connection at once:" << why;
        closeAtOnce(descriptor);
        return;
    }
    // Finished threads delete themselves and leave null pointers here; clearing them on each new
    // connection keeps the list from growing.
    m_threads.erase(std::remove_if(m_threads.begin(), m_threads.end(),
                                   [](const QPointer<KtTcpSocket>& thread) { return thread.isNull(); }),
                    m_threads.end());
    const int clientId = takeClientId();
    auto* thread = new KtTcpSocket(clientId, descriptor, m_registrationTimeoutMs);
    // Entered and connected before start, so that no signal of the thread comes too early to be
    // heard or finds its id unknown.
    m_clients.insert(clientId, thread);
    m_threads.append(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Also a thread that could not take over its socket, which reports no disconnection.
    connect(thread, &QThread::finished, this, [this, clientId] { forgetThread(clientId); });
    connect(thread, &KtTcpSocket::error, this, &KtTcpServer::error);
    connect(thread, &KtTcpSocket::onDisconnected_Signal, this, &KtTcpServer::onDisconnectedSlot);
    connect(thread, &KtTcpSocket::onReceivePacket_Signal, this, &KtTcpServer::onPayloadReceived);
    thread->start();
    emit error(QString::fromLatin1(Tools::kClientConnectedText).arg(m_clients.size()));
    emit onConnected_Signal(clientId);
}

void KtTcpServer::onPayloadReceived(int clientId, const QByteArray& payload)
{
    // One queue for all connections keeps the payloads in the order in which they arrived here.
    m_pending.enqueue({clientId, payload});
    scheduleApply();
}

void KtTcpServer::scheduleApply()
{
    // While one is applied (it may run an event loop of its own), the next waits for it to end.
    if (m_applying || m_applyScheduled || m_pending.isEmpty())
        return;
    m_applyScheduled = true;
    QMetaObject::invokeMethod(this, &KtTcpServer::applyNext, Qt::QueuedConnection);
}

// The time is checked between payloads, never during one. With three that take 10 ms each, the
// second starts at 10 ms and ends at 20, past the 16, so the third waits for the next turn.
void KtTcpServer::applyNext()
{
    m_applyScheduled = false;
    if (m_applying)
        return;
    // Several payloads in one turn of the event loop, each after the one before has returned, for
    // at most a frame's time: a page that repaints after every shape would take ever longer as a
    // flood of them fills it, and other events wait no longer than a frame.
    QElapsedTimer turn;
    turn.start();
    while (!m_pending.isEmpty() && !turn.hasExpired(kApplyTurnMs)) {
        // Taken out as a copy before the emit, because a listener that runs an event loop can let
        // new payloads into the queue meanwhile.
        const Pending next = m_pending.dequeue();
        m_applying = true;
        emit onReceivePacket_Signal(next.clientId, next.payload);
        m_applying = false;
        // Also a connection already dropped from the map may wait for its count to go down.
        for (const QPointer<KtTcpSocket>& thread : qAsConst(m_threads)) {
            if (thread && thread->clientId() == next.clientId) {
                thread->payloadApplied();
                break;
            }
        }
    }
    // Picks up what the time limit left over, and what arrived while m_applying held scheduling
    // back.
    scheduleApply();
}

// An empty text means the connection is accepted; otherwise it is the reason for the log. A user
// that cannot be determined is refused like a foreign one.
QString KtTcpServer::refusal(qintptr descriptor) const
{
    if (m_clients.size() >= m_maxClients)
        return QStringLiteral("%1 tool programs are served already.").arg(m_maxClients);
    // Any local process could connect; only this user's programs may act as its tools.
    const Result<uint> user = Platform::peerUsers().userOfPeer(descriptor);
    if (!user)
        return QStringLiteral("its user is not known (%1).").arg(user.error());
    if (user.value() != Platform::currentUserId())
        return QStringLiteral("it belongs to user %1, not to this user.").arg(user.value());
    return QString();
}

int KtTcpServer::takeClientId()
{
    // Counts on from the last id instead of reusing the lowest free one, so a late signal from an
    // ended connection does not soon meet a new client with its id. After INT_MAX it goes on from
    // 1, skipping ids still in m_clients.
    do {
        m_lastClientId = m_lastClientId == INT_MAX ? 1 : m_lastClientId + 1;
    } while (m_clients.contains(m_lastClientId));
    return m_lastClientId;
}

void KtTcpServer::forgetThread(int clientId)
{
    // After an ordinary disconnection the entry is already gone, so only a thread that ended
    // without one gets past this line.
    if (m_clients.remove(clientId) == 0)
        return;
    qCDebug(lcTools) << "tool link" << clientId << "ended without a disconnection; client count" << m_clients.size();
}

void KtTcpServer::endThreads()
{
    m_clients.clear();
    // Goes through m_threads, not m_clients, to reach threads that were dropped from the map but
    // still run.
    for (const QPointer<KtTcpSocket>& thread : qAsConst(m_threads)) {
        if (!thread)
            continue;
        // Cut off first, so that the thread's finishing does not call back into a server that is
        // being destroyed.
        thread->disconnect(this);
        delete thread.data();  // quits and waits
    }
    m_threads.clear();
}
