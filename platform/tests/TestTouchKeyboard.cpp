#include "platform/FakeProgramStarter.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/OnboardKeyboard.h"
#include "platform/StandInProgram.h"
#include "KtTestRegistry.h"
#include "PrivateBus.h"

#include <QAtomicInt>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

const QString kService = QStringLiteral("org.onboard.Onboard");

// Stands in for onboard's keyboard service: the same names, and it counts what it is asked.
// It lives on its own thread, so that a blocking call from the test thread gets its answer.
class FakeOnboardService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.onboard.Onboard.Keyboard")
    Q_PROPERTY(bool Visible READ visible)

public:
    bool visible() const { return m_visible; }

    // The service's thread raises these counters while the test thread reads them, hence atomics.
    QAtomicInt shows;
    QAtomicInt hides;
    QAtomicInt toggles;

public slots:
    // Q_SCRIPTABLE puts a slot on the bus, because attach() exports scriptable slots only;
    // attach() and detach() lack it and stay local.
    Q_SCRIPTABLE void Show() { ++shows; m_visible = true; }
    Q_SCRIPTABLE void Hide() { ++hides; m_visible = false; }
    Q_SCRIPTABLE void ToggleVisible() { ++toggles; m_visible = !m_visible; }

    void attach(const QString& address)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("kt-fake-onboard"));
        // The object is registered before the service name, so that a client who sees the name
        // also finds the object behind it.
        bus.registerObject(QStringLiteral("/org/onboard/Onboard/Keyboard"), this,
                           QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties);
        bus.registerService(kService);
    }
    void detach()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("kt-fake-onboard"));
    }

private:
    bool m_visible = false;
};

// A QDBusConnection made from a name that was never connected is valid to hold but reports itself
// as not connected.
QDBusConnection noBus()
{
    return QDBusConnection(QStringLiteral("kt-no-bus"));
}

// A keyboard program that only runs: it notes each start and its pid beside itself.
QString writeStandIn(const QTemporaryDir& dir)
{
    const QString file = dir.filePath("keyboard");
    // $0 is the script's own path, so the pids go to "keyboard.starts" in the same folder. The
    // short sleeps matter when the shell is killed: a sleep left behind ends within 0.2 s.
    Platform::writeStandInProgram(file, "echo $$ >> \"$0.starts\"\nwhile :; do sleep 0.2; done\n");
    return file;
}

// Gives the pids in the order of the starts, and an empty list while the file does not exist yet.
// The text "412\n987\n" splits into "412", "987" and an empty piece, which is skipped, so the
// result is 412, 987.
QList<qint64> startedPids(const QString& program)
{
    QFile starts(program + ".starts");
    QList<qint64> pids;
    if (starts.open(QIODevice::ReadOnly))
        for (const QByteArray& line : starts.readAll().split('\n'))
            if (!line.isEmpty())
                pids.append(line.toLongLong());
    return pids;
}

bool pidRuns(qint64 pid)
{
    // A zombie that nobody reaped has no command line any more.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    // Signal 0 delivers nothing and only asks whether the pid exists. A zombie still passes that
    // check, which is why the command line is read as well.
    return ::kill(pid, 0) == 0 && cmdline.open(QIODevice::ReadOnly) && !cmdline.readAll().isEmpty();
}

} // namespace

class TestTouchKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void fakeInstallsItselfAndRestores();
    void withoutProgramEveryCallDoesNothing();
    void withoutBusTheProcessIsTracked();
    void busServiceIsDriven();
    void busWithoutServiceStartsTheProgram();
    void realOnboard();
};

void TestTouchKeyboard::fakeInstallsItselfAndRestores()
{
    Platform::ITouchKeyboard* system = &Platform::touchKeyboard();
    {
        Platform::FakeTouchKeyboard fake;
        QVERIFY(&Platform::touchKeyboard() == &fake);
        Platform::touchKeyboard().toggle();
        QVERIFY(Platform::touchKeyboard().isShown());
        QVERIFY(Platform::touchKeyboard().close());
        // Nothing is shown any more, so the result is false, yet the fake counts this call too:
        // closes ends at 2.
        QVERIFY(!Platform::touchKeyboard().close());
        QCOMPARE(fake.toggles, 1);
        QCOMPARE(fake.closes, 2);
    }
    QVERIFY(&Platform::touchKeyboard() == system);
}

void TestTouchKeyboard::withoutProgramEveryCallDoesNothing()
{
    // Placed before the keyboard so that an attempted start would be recorded; the empty list at
    // the end proves that none was made.
    Platform::FakeProgramStarter starter;
    Platform::OnboardKeyboard keyboard(QStringLiteral("/nonexistent/onboard"), noBus());
    keyboard.toggle();
    keyboard.showSystemKeyboard();
    QVERIFY(!keyboard.isShown());
    QVERIFY(!keyboard.close());
    QVERIFY(starter.calls.isEmpty());
}

void TestTouchKeyboard::withoutBusTheProcessIsTracked()
{
    QTemporaryDir dir;
    const QString program = writeStandIn(dir);
    Platform::OnboardKeyboard keyboard(program, noBus());

    keyboard.toggle();
    // Shown from the moment of the start, without waiting for the script. Its pid reaches the file
    // only once the shell runs, so the next check has to wait.
    QVERIFY(keyboard.isShown());
    QTRY_COMPARE(startedPids(program).size(), 1);
    const qint64 first = startedPids(program).constFirst();
    QTRY_VERIFY(pidRuns(first));

    keyboard.showSystemKeyboard();   // already shown: no second keyboard
    keyboard.toggle();               // shown: the toggle hides it
    QVERIFY(!keyboard.isShown());
    QTRY_VERIFY(!pidRuns(first));
    QVERIFY(!keyboard.close());

    keyboard.showSystemKeyboard();
    // The file keeps growing through the whole test: one line from the first toggle and one from
    // this call make 2, and the last line is the newer pid.
    QTRY_COMPARE(startedPids(program).size(), 2);
    const qint64 second = startedPids(program).constLast();
    QVERIFY(keyboard.close());
    QVERIFY(!keyboard.isShown());
    QTRY_VERIFY(!pidRuns(second));
}

void TestTouchKeyboard::busServiceIsDriven()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    FakeOnboardService service;
    // Declared after the service and the daemon, so it is destroyed before both, while the objects
    // it was given still exist.
    ServiceThread running(service, daemon.address());

    Platform::FakeProgramStarter starter;
    QTemporaryDir dir;
    {
        // The inner scope destroys the keyboard, which was given this connection, before the
        // connection is closed by name below.
        Platform::OnboardKeyboard keyboard(writeStandIn(dir),
                                           QDBusConnection::connectToBus(daemon.address(), "kt-keyboard"));
        QVERIFY(!keyboard.isShown());
        keyboard.toggle();
        // The slot counts first and flips m_visible afterwards. A read of Visible over the bus is
        // still right, since the same thread answers it only after the slot has returned.
        QTRY_COMPARE(service.toggles.loadRelaxed(), 1);
        QVERIFY(keyboard.isShown());
        QVERIFY(keyboard.close());
        QTRY_COMPARE(service.hides.loadRelaxed(), 1);
        QVERIFY(!keyboard.isShown());
        keyboard.showSystemKeyboard();
        QTRY_COMPARE(service.shows.loadRelaxed(), 1);
        QVERIFY(keyboard.isShown());
    }
    QDBusConnection::disconnectFromBus("kt-keyboard");
    // A running keyboard is reached over the bus, never started a second time.
    QVERIFY(starter.calls.isEmpty());
}

void TestTouchKeyboard::busWithoutServiceStartsTheProgram()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    Platform::FakeProgramStarter starter;
    QTemporaryDir dir;
    const QString program = writeStandIn(dir);
    {
        Platform::OnboardKeyboard keyboard(program,
                                           QDBusConnection::connectToBus(daemon.address(), "kt-keyboard"));
        keyboard.toggle();
        QVERIFY(!keyboard.isShown());   // started, but not yet on the bus
        QVERIFY(!keyboard.close());
        keyboard.showSystemKeyboard();
    }
    QDBusConnection::disconnectFromBus("kt-keyboard");
    // toggle() and showSystemKeyboard() each asked for a start, because no service had appeared
    // between them. isShown(), close() and the keyboard's destructor added no call.
    QCOMPARE(starter.calls.size(), 2);
    QCOMPARE(starter.calls[0].kind, QString("start"));
    QCOMPARE(starter.calls[0].program, program);
    QVERIFY(starter.calls[0].arguments.isEmpty());
}

void TestTouchKeyboard::realOnboard()
{
    const QString onboard = QStandardPaths::findExecutable(QStringLiteral("onboard"));
    if (onboard.isEmpty())
        QSKIP("onboard is not installed");
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    // The keyboard inherits the private bus from us.
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon.address().toUtf8());
    QDBusConnection bus = QDBusConnection::connectToBus(daemon.address(), "kt-keyboard");
    // A failing QVERIFY returns from the function at once, so the cleanup sits in a guard. It runs
    // after the keyboard declared below is destroyed but while the daemon still lives, and finds
    // onboard's pid by asking the bus who owns the service name.
    auto stop = qScopeGuard([&] {
        if (bus.interface()->isServiceRegistered(kService))
            ::kill(static_cast<pid_t>(bus.interface()->servicePid(kService).value()), SIGTERM);
        QDBusConnection::disconnectFromBus("kt-keyboard");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    });

    Platform::OnboardKeyboard keyboard(onboard, bus);
    keyboard.toggle();   // starts onboard, which shows itself
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(kService), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(keyboard.isShown(), 10000);
    keyboard.toggle();
    QTRY_VERIFY_WITH_TIMEOUT(!keyboard.isShown(), 10000);
    keyboard.showSystemKeyboard();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard.isShown(), 10000);
    // The result is checked at once, but the real program hides in its own time, so the hidden
    // state is awaited separately.
    QVERIFY(keyboard.close());
    QTRY_VERIFY_WITH_TIMEOUT(!keyboard.isShown(), 10000);
}

KT_TEST(TestTouchKeyboard)
#include "TestTouchKeyboard.moc"
