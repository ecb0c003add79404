/*
 * Plays HID devices in memory. A read takes from its connection's own queue, which sendReport and
 * scripted answers fill through queueReport; a write is recorded under its path and may be held,
 * failed or answered. One mutex in the backend guards the shared state, including the queues and
 * closed flags of the connections, and one condition variable serves waiting readers and held
 * writers alike. Connections enter themselves in the backend and lock its mutex again when
 * destroyed, so the backend must outlive them.
 */
#include "platform/hid/FakeHidBackend.h"

#include <algorithm>
#include <deque>

namespace Platform {

class FakeHidBackend::Connection : public IHidConnection
{
public:
    Connection(FakeHidBackend* owner, const QString& path, bool forWrite)
        : m_owner(owner), m_path(path), m_forWrite(forWrite)
    {
        std::lock_guard<std::mutex> lock(m_owner->m_mutex);
        m_owner->m_connections.append(this);
    }

    ~Connection() override
    {
        // Removed under the lock, so queueReport never meets a dead connection. This does not end
        // a pending read or write: close the connection and let the call return before destroying
        // it.
        std::lock_guard<std::mutex> lock(m_owner->m_mutex);
        m_owner->m_connections.removeOne(this);
    }

    int read(uchar* buffer, int capacity) override
    {
        std::unique_lock<std::mutex> lock(m_owner->m_mutex);
        // notify_all also wakes readers of other paths, so each checks its own state again.
        // Closing wins over queued reports, which are then not delivered.
        m_owner->m_changed.wait(lock, [this] { return m_closed || !m_queue.empty(); });
        if (m_closed)
            return 0;
        const QByteArray report = m_queue.front();
        m_queue.pop_front();
        // A longer report is cut and its rest lost: 8 bytes read with a capacity of 5 return 5,
        // and the next read starts with the next report.
        const int length = std::min(capacity, int(report.size()));
        std::copy_n(reinterpret_cast<const uchar*>(report.constData()), length, buffer);
        return length;
    }

    bool write(const uchar* data, int length, QString* error) override
    {
        std::unique_lock<std::mutex> lock(m_owner->m_mutex);
        // Each write is counted, but one that need not wait keeps the lock until it is counted off
        // again, so heldWrites() sees only writes inside the wait.
        ++m_owner->m_heldWrites;
        m_owner->m_changed.wait(lock, [this] { return m_closed || !m_owner->m_holdWrites; });
        --m_owner->m_heldWrites;
        // Tested after the wait, so a failure set while a write is held applies to it on release.
        // A failed write is neither recorded nor answered.
        if (m_closed || !m_owner->m_writeFailure.isEmpty()) {
            if (error)
                *error = m_closed ? QStringLiteral("closed") : m_owner->m_writeFailure;
            return false;
        }
        const QByteArray report(reinterpret_cast<const char*>(data), length);
        m_owner->m_written[m_path].append(report);
        // A path without a script gives an empty function. The answer runs under the mutex, which
        // is not recursive, so calling the backend from it would deadlock.
        const Responder answer = m_owner->m_responders.value(m_path);
        if (answer) {
            for (const QByteArray& reply : answer(report))
                m_owner->queueReport(m_path, reply);
            // Woken readers get the mutex only when this write returns, so all its replies are
            // queued by then.
            m_owner->m_changed.notify_all();
        }
        return true;
    }

    void close() override
    {
        std::lock_guard<std::mutex> lock(m_owner->m_mutex);
        m_closed = true;
        m_owner->m_changed.notify_all();
    }

    FakeHidBackend* m_owner;
    QString m_path;
    bool m_forWrite;
    bool m_closed = false;
    std::deque<QByteArray> m_queue;
};

FakeHidBackend::FakeHidBackend()
{
    setHidBackend(this);
}

FakeHidBackend::~FakeHidBackend()
{
    setHidBackend(nullptr);
}

QList<HidDeviceInfo> FakeHidBackend::enumerate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

std::unique_ptr<IHidConnection> FakeHidBackend::open(const QString& path, bool forWrite, QString* error)
{
    {
        // The inner block frees the mutex before the Connection constructor locks it; holding it
        // there would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        // The prefix keeps the two directions apart: a path can fail for writing and still open
        // for reading.
        const QString reason = m_openFailures.value((forWrite ? "w:" : "r:") + path);
        if (!reason.isEmpty()) {
            if (error)
                *error = reason;
            return nullptr;
        }
    }
    return std::make_unique<Connection>(this, path, forWrite);
}

void FakeHidBackend::setDevices(const QList<HidDeviceInfo>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices = devices;
}

void FakeHidBackend::failOpen(const QString& path, bool forWrite, const QString& reason)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFailures.insert((forWrite ? "w:" : "r:") + path, reason);
}

void FakeHidBackend::queueReport(const QString& path, const QByteArray& report)
{
    // Each matching reader gets its own copy, so one does not take a report from another. With no
    // reader open the report is lost, not kept for a later one. The callers do the notifying.
    for (Connection* connection : qAsConst(m_connections)) {
        if (!connection->m_forWrite && !connection->m_closed && connection->m_path == path)
            connection->m_queue.push_back(report);
    }
}

void FakeHidBackend::sendReport(const QString& path, const QByteArray& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    queueReport(path, report);
    m_changed.notify_all();
}

void FakeHidBackend::setResponder(const QString& path, Responder answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (answer)
        m_responders.insert(path, std::move(answer));
    else
        m_responders.remove(path);
}

void FakeHidBackend::clearWritten(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written.remove(path);
}

QList<QByteArray> FakeHidBackend::written(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written.value(path);
}

void FakeHidBackend::failWrites(const QString& reason)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeFailure = reason;
}

void FakeHidBackend::holdWrites(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdWrites = hold;
    // Needed for the release; when holding starts, woken threads just check their condition and
    // wait on.
    m_changed.notify_all();
}

int FakeHidBackend::heldWrites() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heldWrites;
}

int FakeHidBackend::openConnections(const QString& path, bool forWrite) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each match adds 1. A closed connection no longer counts, even before it is destroyed.
    int count = 0;
    for (const Connection* connection : m_connections)
        count += connection->m_path == path && connection->m_forWrite == forWrite && !connection->m_closed;
    return count;
}

void FakeHidBackend::plug(bool arrived, int deviceType, const QString& name)
{
    // Sent without the mutex, so a directly connected slot, which runs inside this call, can call
    // enumerate() or open().
    emit hidNotifier().notified(HidNotification{arrived, deviceType, name});
}

} // namespace Platform
