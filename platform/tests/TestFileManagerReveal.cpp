#include "platform/FakeFileManagerReveal.h"
#include "platform/FakeProgramStarter.h"
#include "platform/LinuxFileManagerReveal.h"
#include "KtTestRegistry.h"
#include "PrivateBus.h"

#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>
#include <QtTest>

namespace {

// Stands in for the desktop's file manager: the freedesktop names, and it notes what it was asked
// to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown() const
    {
        QMutexLocker lock(&m_mutex);
        return m_shown;
    }

public slots:
    // Q_SCRIPTABLE is what puts this slot on the bus, because attach() exports the scriptable
    // slots. attach() and detach() are public slots too, but without the mark they stay local.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId)
        QMutexLocker lock(&m_mutex);
        m_shown += uris;
    }

    void attach(const QString& address)
    {
        // The connection is known in the process by this name, and detach() has to use the same
        // one. The object is registered before the service name, so a caller that finds the name
        // also finds the object behind it.
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("kt-fake-filemanager"));
        bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportScriptableSlots);
        bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    void detach() { QDBusConnection::disconnectFromBus(QStringLiteral("kt-fake-filemanager")); }

private:
    // Guards m_shown between the slot, which bus calls run, and the test that reads the list. It
    // is mutable so that the const shown() can lock it.
    mutable QMutex m_mutex;
    QStringList m_shown;
};

// The space here and the Chinese file name below force percent-encoding: the space becomes %20 and
// 资 becomes its three UTF-8 bytes, %E8%B5%84.
const QString kFolder = QStringLiteral("/tmp/index work");
const QStringList kFiles = {QStringLiteral("/tmp/index work/CategoryIndex.xml"),
                            QStringLiteral("/tmp/index work/资源.xml")};

} // namespace

// Showing written files: the file manager on the bus selects them; without one the folder is
// opened. A private bus and a program starter that only records keep the desktop out of it.
class TestFileManagerReveal : public QObject
{
    Q_OBJECT

private slots:
    void fileManagerOnTheBusShowsTheFiles();
    void withoutFileManagerTheFolderOpens();
    void failureIsASentence();
};

void TestFileManagerReveal::fileManagerOnTheBusShowsTheFiles()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    FakeFileManager manager;
    // Declared after the manager and the daemon, so it is destroyed before both and neither goes
    // away while it still exists.
    ServiceThread running(manager, daemon.address());
    Platform::FakeProgramStarter starter;
    {
        // The inner block ends the reveal object before disconnectFromBus: Qt keeps a connection
        // open while a QDBusConnection object still refers to it.
        Platform::LinuxFileManagerReveal reveal(QDBusConnection::connectToBus(daemon.address(), "kt-reveal"));
        const Status shown = reveal.showItems(kFolder, kFiles);
        QVERIFY2(shown, qPrintable(shown.error()));
    }
    QDBusConnection::disconnectFromBus("kt-reveal");
    QCOMPARE(manager.shown(), (QStringList{"file:///tmp/index%20work/CategoryIndex.xml",
                                           "file:///tmp/index%20work/%E8%B5%84%E6%BA%90.xml"}));
    // An empty list proves that the folder was not opened as well, once the file manager had
    // answered.
    QVERIFY(starter.calls.isEmpty());
}

void TestFileManagerReveal::withoutFileManagerTheFolderOpens()
{
    PrivateBus daemon;
    if (daemon.address().isEmpty())
        QSKIP("dbus-daemon could not start a private bus");
    Platform::FakeProgramStarter starter;
    {
        // A bus without a file manager, and no bus at all.
        Platform::LinuxFileManagerReveal onBus(QDBusConnection::connectToBus(daemon.address(), "kt-reveal"));
        QVERIFY(onBus.showItems(kFolder, kFiles));
        // No connection of this name was ever made, so Qt gives back a disconnected one.
        Platform::LinuxFileManagerReveal noBus(QDBusConnection(QStringLiteral("kt-no-bus")));
        QVERIFY(noBus.showItems(kFolder, kFiles));
    }
    QDBusConnection::disconnectFromBus("kt-reveal");
    // One call from onBus and one from noBus. Both carry the folder alone, as opening a folder
    // cannot select files.
    QCOMPARE(starter.calls.size(), 2);
    for (const auto& call : starter.calls) {
        QCOMPARE(call.kind, QStringLiteral("open"));
        QCOMPARE(call.program, kFolder);
    }
}

void TestFileManagerReveal::failureIsASentence()
{
    Platform::FakeProgramStarter starter;
    // With failWith set, the starter refuses the request with this sentence. The checks below look
    // at the two ends of the error: the reveal's own words in front, the starter's reason kept
    // unchanged at the end.
    starter.failWith = QStringLiteral("Could not open '/tmp/index work': the desktop has no program for it.");
    Platform::LinuxFileManagerReveal noBus(QDBusConnection(QStringLiteral("kt-no-bus")));
    const Status shown = noBus.showItems(kFolder, kFiles);
    QVERIFY(!shown);
    QVERIFY2(shown.error().startsWith(QStringLiteral("Could not show the folder '/tmp/index work': no file manager answered")),
             qPrintable(shown.error()));
    QVERIFY2(shown.error().endsWith(starter.failWith), qPrintable(shown.error()));

    // The fake records and gives back what the test set.
    Platform::FakeFileManagerReveal fake;
    // While the fake lives, the global accessor returns it. The cast makes both sides of the
    // comparison the same pointer type.
    QCOMPARE(&Platform::fileManagerReveal(), static_cast<Platform::IFileManagerReveal*>(&fake));
    fake.failWith = QStringLiteral("no");
    QVERIFY(!Platform::fileManagerReveal().showItems(kFolder, kFiles));
    QCOMPARE(fake.calls.size(), 1);
    QCOMPARE(fake.calls.first().files, kFiles);
}

KT_TEST(TestFileManagerReveal)
#include "TestFileManagerReveal.moc"
