#pragma once
// One connection to a local server of ours whose peers send frames that announce their length,
// read under the limits that keep a peer from holding the server up: a frame must be complete
// within the frame time-out of its first byte, a connection without a frame begun is closed after
// the idle time-out, and the bytes held for incomplete frames of all the server's connections
// together stay under the server's cap (the connection whose bytes would pass it is closed). Each
// closing is logged with its reason. Lives as a child of its socket, on the socket's thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QLocalSocket;

namespace Platform {

struct FrameLimits
{
    qint64 maxHeldBytes = 0;   // for all connections of a server together
    int frameTimeoutMs = 10000;
    int idleTimeoutMs = 10000;
};

// The bytes a server's connections hold for their incomplete frames. One per server, made before
// its server and gone after it; used on the server's thread only.
class HeldFrameBytes
{
public:
    explicit HeldFrameBytes(const FrameLimits& limits) : m_limits(limits) {}
    HeldFrameBytes(const HeldFrameBytes&) = delete;
    HeldFrameBytes& operator=(const HeldFrameBytes&) = delete;

    const FrameLimits& limits() const { return m_limits; }
    // For the timers started from now on and the bytes taken from now on.
    void setLimits(const FrameLimits& limits) { m_limits = limits; }
    qint64 held() const { return m_held; }
    // False, holding nothing more, when `bytes` would pass the cap.
    bool take(qint64 bytes);
    void give(qint64 bytes);

private:
    FrameLimits m_limits;
    qint64 m_held = 0;
};

// What the front of a connection's bytes says of its first frame.
struct FrameSize
{
    enum State { NeedMore, Known, Bad };
    State state = NeedMore;
    qint64 bytes = 0;   // Known: the whole frame, header included
    QString error;      // Bad: why the frame is refused

    static FrameSize needMore() { return {}; }
    static FrameSize known(qint64 bytes) { return {Known, bytes, {}}; }
    static FrameSize bad(QString error) { return {Bad, 0, std::move(error)}; }
};

class FrameConnection : public QObject
{
public:
    using Measure = std::function<FrameSize(const QByteArray& front)>;
    // A complete frame, header included; may write an answer to the socket.
    using Take = std::function<void(const QByteArray& frame)>;

    // `what` names the server in the log ("Window 'X'").
    FrameConnection(QLocalSocket* socket, HeldFrameBytes& held, Measure measure, Take take, QString what);
    ~FrameConnection() override;

private:
    enum class After { Open, Closed, Gone };  // Gone: `take` deleted this connection

    After read();
    void timedOut();
    After takeFrames();
    void restartTimer();
    QString lateReason() const;
    void close(const QString& reason);

    QLocalSocket* m_socket;
    HeldFrameBytes& m_held;
    Measure m_measure;
    Take m_take;
    QString m_what;
    QByteArray m_buffer;  // all of it counted in m_held
    QTimer m_timer;
    bool m_reading = false;
    bool m_closed = false;
};

} // namespace Platform
