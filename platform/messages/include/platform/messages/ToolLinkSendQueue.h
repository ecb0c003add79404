#pragma once
// The send queue of one end of a tool link, the only data its two threads share: any thread queues
// payloads; the link thread writes them all, framed and in order, at each send tick. The lock is
// held for the whole batch, so a payload queued meanwhile goes out with the next tick.

#include <QByteArray>
#include <QList>
#include <QMutex>

class QIODevice;

namespace Platform::ToolLink {

class SendQueue
{
public:
    void append(const QByteArray& payload);
    // Ahead of everything queued so far (the board's greeting).
    void prepend(const QByteArray& payload);

    struct Sent
    {
        QByteArray payload;
        qint64 written;  // what the socket's write returned
    };
    // Frames and writes every queued payload to `socket` and empties the queue. A payload too long
    // for a frame is dropped (and logged by the framer).
    QList<Sent> writeTo(QIODevice& socket);

private:
    QMutex m_lock;
    QList<QByteArray> m_payloads;
};

} // namespace Platform::ToolLink
