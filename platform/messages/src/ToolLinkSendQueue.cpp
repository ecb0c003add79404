/*
 * Holds payloads under one mutex until writeTo frames them, writes them in list order and empties
 * the queue.
 */
#include "platform/messages/ToolLinkSendQueue.h"

#include "platform/messages/ToolLinkFrame.h"

#include <QIODevice>
#include <QMutexLocker>

namespace Platform::ToolLink {

void SendQueue::append(const QByteArray& payload)
{
    const QMutexLocker lock(&m_lock);
    m_payloads.append(payload);
}

void SendQueue::prepend(const QByteArray& payload)
{
    const QMutexLocker lock(&m_lock);
    m_payloads.prepend(payload);
}

QList<SendQueue::Sent> SendQueue::writeTo(QIODevice& socket)
{
    const QMutexLocker lock(&m_lock);
    QList<Sent> sent;
    for (const QByteArray& payload : qAsConst(m_payloads)) {
        const Result<QByteArray> frame = packPacket(payload);
        // A payload that cannot be framed gets no entry in the result, yet leaves the queue with
        // the others.
        if (frame)
            sent.append(Sent{payload, socket.write(frame.value())});
    }
    m_payloads.clear();
    return sent;
}

} // namespace Platform::ToolLink
