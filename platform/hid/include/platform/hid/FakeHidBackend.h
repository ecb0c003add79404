#pragma once
// A HID backend for tests: the devices a test lists, input reports it sends to every open reading
// connection of a path, output reports captured per path, a scripted device that answers the
// reports written to its path, opens and writes that fail on demand, writes held until released,
// and plug notifications. Installs itself for its lifetime.
// Thread-safe: the device classes read and write on their own threads.

#include "platform/hid/IHidBackend.h"

#include <QMap>
#include <QSet>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace Platform {

class FakeHidBackend : public IHidBackend
{
public:
    FakeHidBackend();
    ~FakeHidBackend() override;

    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<IHidConnection> open(const QString& path, bool forWrite, QString* error) override;
    void startMonitor() override {}

    void setDevices(const QList<HidDeviceInfo>& devices);
    // Opens of `path` for reading (or writing) fail with `reason`; an empty reason lets them pass.
    void failOpen(const QString& path, bool forWrite, const QString& reason);
    // One input report to every reading connection of `path` open now.
    void sendReport(const QString& path, const QByteArray& report);
    // The output reports written to `path`, in order.
    QList<QByteArray> written(const QString& path) const;
    void clearWritten(const QString& path);
    // The device of `path` answers each report written to it with the reports `answer` returns,
    // which go to its reading connections as sendReport's do. Called on the writing thread with
    // the backend locked: it must not call the backend. An empty function ends the script.
    using Responder = std::function<QList<QByteArray>(const QByteArray& written)>;
    void setResponder(const QString& path, Responder answer);
    // Writes fail with `reason` (empty: they succeed).
    void failWrites(const QString& reason);
    // Held writes wait until released; waiting() tells how many wait.
    void holdWrites(bool hold);
    int heldWrites() const;
    int openConnections(const QString& path, bool forWrite) const;
    // A plug notification, delivered at once through hidNotifier().
    void plug(bool arrived, int deviceType, const QString& name);

private:
    class Connection;
    friend class Connection;
    // With the lock held.
    void queueReport(const QString& path, const QByteArray& report);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<HidDeviceInfo> m_devices;
    QMap<QString, QString> m_openFailures;   // "r:" or "w:" and the path -> reason
    QMap<QString, QList<QByteArray>> m_written;
    QMap<QString, Responder> m_responders;
    QList<Connection*> m_connections;
    QString m_writeFailure;
    bool m_holdWrites = false;
    int m_heldWrites = 0;
};

} // namespace Platform
