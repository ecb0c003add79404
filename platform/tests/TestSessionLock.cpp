/*
 * Checks which way a request to lock the session takes and what comes back when it fails. A fake
 * screen saver on a private bus counts the calls that reach it, while a recording program starter
 * catches what would have been run instead. Comparing the two shows whether the bus or loginctl
 * was used. The lock objects live in inner blocks where their bus connection has to be closed by
 * name afterwards.
 */
#include "platform/FakeProgramStarter.h"
#include "platform/FakeSessionLock.h"
#include "platform/LinuxSessionLock.h"
#include "KtTestRegistry.h"
#include "PrivateBus.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QtTest>

namespace {

// Stands in for the desktop's screen saver: the freedesktop names, and it counts the locks.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Atomic, so that a call served on one thread can raise the count while the test reads it on
    // another.
    QAtomicInt locks;

public slots:
    // Q_SCRIPTABLE is what puts this slot on the bus: the object is registered with
    // ExportScriptableSlots, so attach() and detach(), which lack the mark, stay private to the
    // test.
    Q_SCRIPTABLE void Lock() { ++locks; }

    void attach(const QString& address)
    {
        // The connection name must be the one detach() closes. The object is registered before the
        // service name is claimed, so a caller that finds the name also finds the object behind
        // it.
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("kt-fake-screensaver"));
        bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportScriptableSlots);
        bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    void detach() { QDBusConnection::disconnectFromBus(QStringLiteral("kt-fake-screensaver")); }
};

const QString kLoginctl = QStringLiteral("/usr/bin/loginctl");

} // namespace

// The session lock: the screen saver on the bus first, loginctl without one. Every test keeps the
// real session unlocked: a private bus and a program starter that only records.
class TestSessionLock : public QObject
{
    Q_OBJECT

private slots:
    void screenSaverOnTheBusLocks();
    void withoutScreenSaverLoginctlLocks();
    void failureIsASentence();
    void fakeCountsAndGivesBack();
};

void TestSessionLock::screenSaverOnTheBusLocks()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    FakeScreenSaver saver;
    // Declared after the saver and the daemon, so it is destroyed before both and never outlives
    // the object it serves.
    ServiceThread running(saver, daemon.address());
    Platform::FakeProgramStarter starter;
    {
        // The block ends the lock before disconnectFromBus() below, because Qt keeps a connection
        // open as long as a QDBusConnection still refers to it.
        Platform::LinuxSessionLock lock(QDBusConnection::connectToBus(daemon.address(), "kt-lock"), kLoginctl);
        const Status locked = lock.lock();
        QVERIFY2(locked.isOk(), qPrintable(locked.error()));
    }
    QDBusConnection::disconnectFromBus("kt-lock");
    QCOMPARE(saver.locks.loadRelaxed(), 1);
    // One counted lock and no recorded program together show that loginctl was not run in addition
    // to the screen saver.
    QVERIFY(starter.calls.isEmpty());
}

void TestSessionLock::withoutScreenSaverLoginctlLocks()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    Platform::FakeProgramStarter starter;
    {
        // A bus without a screen saver, and no bus at all.
        Platform::LinuxSessionLock onBus(QDBusConnection::connectToBus(daemon.address(), "kt-lock"), kLoginctl);
        QVERIFY(onBus.lock().isOk());
        // No connection of this name was ever made, so the QDBusConnection is a disconnected one
        // and the lock has to manage without any bus.
        Platform::LinuxSessionLock noBus(QDBusConnection(QStringLiteral("kt-no-bus")), kLoginctl);
        QVERIFY(noBus.lock().isOk());
    }
    QDBusConnection::disconnectFromBus("kt-lock");
    // One start for each of the two locks, both with the same program and argument.
    QCOMPARE(starter.calls.size(), 2);
    for (const Platform::FakeProgramStarter::Call& call : starter.calls) {
        QCOMPARE(call.kind, QString("start"));
        QCOMPARE(call.program, kLoginctl);
        QCOMPARE(call.arguments, QStringList{"lock-session"});
    }
}

void TestSessionLock::failureIsASentence()
{
    Platform::FakeProgramStarter starter;
    starter.failWith = "Could not start '/usr/bin/loginctl'.";
    Platform::LinuxSessionLock lock(QDBusConnection(QStringLiteral("kt-no-bus")), kLoginctl);
    const Status locked = lock.lock();
    QVERIFY(!locked);
    // Just the beginning is fixed here; the starter's own error may follow it in whatever form.
    QVERIFY2(locked.error().startsWith("Could not lock the screen:"), qPrintable(locked.error()));
}

void TestSessionLock::fakeCountsAndGivesBack()
{
    {
        Platform::FakeSessionLock fake;
        // Asked through the global accessor and not through the fake itself, which shows that
        // constructing the fake was enough to install it.
        QVERIFY(Platform::sessionLock().lock().isOk());
        fake.failWith = "no";
        QVERIFY(!Platform::sessionLock().lock());
        // The refused attempt counts too: one lock that succeeded and one that failed make 2.
        QCOMPARE(fake.locks, 2);
    }
    QVERIFY(dynamic_cast<Platform::FakeSessionLock*>(&Platform::sessionLock()) == nullptr);
}

KT_TEST(TestSessionLock)
#include "TestSessionLock.moc"
