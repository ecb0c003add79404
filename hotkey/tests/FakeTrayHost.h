#pragma once
// A stand-in tray host on a private session bus: the status-notifier watcher and the
// notification service that the toolkit's tray icon uses there. It runs on a thread of its own
// (ServiceThread), so that the test's waits on the server's calls never block its answers. And the
// real server started on that bus.

#include "KtTestPaths.h"

#include <QDBusConnection>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariantMap>

inline const QString kFakeTrayHostConnection = QStringLiteral("kt-fake-tray-host");

// The status-notifier watcher of a desktop's tray: it takes the items that register and says a
// host shows them.
class FakeWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service)
    {
        const QMutexLocker lock(&m_mutex);
        m_items.append(service);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service) { Q_UNUSED(service) }

private:
    mutable QMutex m_mutex;
    QStringList m_items;
};

// The desktop's notification service, which shows the tray's balloons.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    Q_SCRIPTABLE uint Notify(const QString& application, uint replaces, const QString& icon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(application) Q_UNUSED(replaces) Q_UNUSED(icon) Q_UNUSED(summary)
        Q_UNUSED(actions) Q_UNUSED(hints) Q_UNUSED(timeout)
        const QMutexLocker lock(&m_mutex);
        m_bodies.append(body);
        return uint(m_bodies.size());
    }
    Q_SCRIPTABLE QStringList GetCapabilities() { return {QStringLiteral("body")}; }

public:
    // The texts of the balloons shown so far.
    QStringList bodies() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_bodies;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_bodies;
};

class FakeTrayHost : public QObject
{
    Q_OBJECT

public:
    FakeWatcher watcher;
    FakeNotifications notifications;

public slots:
    void attach(const QString& address)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, kFakeTrayHostConnection);
        const auto exported = QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties;
        bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher, exported);
        bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications, exported);
        bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    void detach() { QDBusConnection::disconnectFromBus(kFakeTrayHostConnection); }
};

// The real server on the private bus at `busAddress`, on the real X server, with the environment's
// additions; killed at the end if it still runs.
class ServerOnBus
{
public:
    explicit ServerOnBus(const QString& busAddress, const QProcessEnvironment& additions = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(additions);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList());
    }
    ~ServerOnBus()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
};
