#pragma once
// For tests: a private session bus, so that no test reaches the user's own desktop services, and a
// thread to run a fake service on, so that a blocking call from the test thread gets its answer.

#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QThread>

class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    // Empty when the daemon could not start.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// Runs `service` (a QObject with the slots attach(QString address) and detach()) on a thread of its
// own, attached to the bus at `address`, until this object goes.
class ServiceThread
{
public:
    ServiceThread(QObject& service, const QString& address) : m_service(service)
    {
        service.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(&service, "attach", Qt::BlockingQueuedConnection, Q_ARG(QString, address));
    }
    ~ServiceThread()
    {
        QMetaObject::invokeMethod(&m_service, "detach", Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

private:
    QObject& m_service;
    QThread m_thread;
};
