#include "platform/FrameConnection.h"

#include "Megabytes.h"

#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>

namespace Platform {
namespace {

Q_LOGGING_CATEGORY(lcFrames, "kt.platform.frames", QtInfoMsg)

// What is taken from the socket's buffer at a time. The socket fills its buffer from the system at
// each notice of new bytes (a socket buffer's worth at most), and each notice is drained here, so
// it holds little that is not counted.
constexpr qint64 kSocketChunkBytes = 64 * 1024;

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3) + QStringLiteral(" s");
}

} // namespace

bool HeldFrameBytes::take(qint64 bytes)
{
    if (bytes > m_limits.maxHeldBytes - m_held)
        return false;
    m_held += bytes;
    return true;
}

void HeldFrameBytes::give(qint64 bytes)
{
    m_held -= qMin(bytes, m_held);
}

FrameConnection::FrameConnection(QLocalSocket* socket, HeldFrameBytes& held, Measure measure, Take take, QString what)
    : QObject(socket)
    , m_socket(socket)
    , m_held(held)
    , m_measure(std::move(measure))
    , m_take(std::move(take))
    , m_what(std::move(what))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { timedOut(); });
    connect(socket, &QLocalSocket::readyRead, this, [this] { read(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    restartTimer();
    read();  // what arrived before the connection was taken
}

FrameConnection::~FrameConnection()
{
    m_held.give(m_buffer.size());
}

FrameConnection::After FrameConnection::read()
{
    if (m_closed)
        return After::Closed;
    // A frame handed over from here may run an event loop of its own; this read goes on after it.
    if (m_reading)
        return After::Open;
    m_reading = true;
    After after = After::Open;
    while (after == After::Open && m_socket->bytesAvailable() > 0) {
        const qint64 chunk = qMin(m_socket->bytesAvailable(), kSocketChunkBytes);
        if (!m_held.take(chunk)) {
            close(QStringLiteral("the unfinished messages of all its connections would hold more than %1")
                      .arg(megabytes(m_held.limits().maxHeldBytes)));
            after = After::Closed;
            break;
        }
        const QByteArray bytes = m_socket->read(chunk);
        m_held.give(chunk - bytes.size());
        const bool begins = m_buffer.isEmpty() && !bytes.isEmpty();
        m_buffer += bytes;
        if (begins)
            restartTimer();
        after = takeFrames();
    }
    if (after != After::Gone)
        m_reading = false;
    return after;
}

FrameConnection::After FrameConnection::takeFrames()
{
    const QPointer<FrameConnection> alive(this);
    for (;;) {
        const FrameSize size = m_measure(m_buffer);
        if (size.state == FrameSize::Bad) {
            close(size.error);
            return After::Closed;
        }
        if (size.state == FrameSize::NeedMore || m_buffer.size() < size.bytes)
            return After::Open;
        const QByteArray frame = m_buffer.left(int(size.bytes));
        m_buffer.remove(0, int(size.bytes));
        m_held.give(size.bytes);
        restartTimer();
        m_take(frame);
        if (!alive)
            return After::Gone;
        if (m_closed)
            return After::Closed;
    }
}

void FrameConnection::restartTimer()
{
    // An idle connection waits for a frame to begin, a frame in progress for its end.
    m_timer.start(m_buffer.isEmpty() ? m_held.limits().idleTimeoutMs : m_held.limits().frameTimeoutMs);
}

void FrameConnection::timedOut()
{
    if (m_closed)
        return;
    if (m_reading) {
        // A frame is being handed over: the peer is not the one who is late.
        restartTimer();
        return;
    }
    // What has arrived meanwhile is not late; whatever it begins or completes restarts the timer.
    if (read() != After::Open || m_timer.isActive())
        return;
    close(lateReason());
}

QString FrameConnection::lateReason() const
{
    const FrameLimits& limits = m_held.limits();
    if (m_buffer.isEmpty())
        return QStringLiteral("nothing came over it for %1").arg(seconds(limits.idleTimeoutMs));
    const FrameSize size = m_measure(m_buffer);
    const QString of = size.state == FrameSize::Known ? QStringLiteral(" of %1").arg(size.bytes) : QString();
    return QStringLiteral("a message was not complete %1 after it began (%2%3 bytes had arrived)")
        .arg(seconds(limits.frameTimeoutMs))
        .arg(m_buffer.size())
        .arg(of);
}

void FrameConnection::close(const QString& reason)
{
    if (m_closed)
        return;
    m_closed = true;
    m_timer.stop();
    qCWarning(lcFrames).noquote() << QStringLiteral("%1 closed a connection (%2); the message it was sending was "
                                                    "not taken.").arg(m_what, reason);
    m_held.give(m_buffer.size());
    m_buffer.clear();
    m_socket->abort();
    m_socket->deleteLater();
}

} // namespace Platform
