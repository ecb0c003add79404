// The collections of a sysfs tree that the test writes: one path per top-level collection, the
// interface and collection parts only where a device or node has several, the version from the
// USB device, and nodes whose descriptor is broken left out.

#include "LinuxHidBackend.h"
#include "platform/FakeDeviceMonitor.h"
#include "platform/hid/HidSysfs.h"
#include "platform/hid/IHidBackend.h"

#include "KtTestHidTree.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Three vendor collections with ids 1, 0xBA and 3; one unnumbered collection; a cut-off one.
const QByteArray kThreeCollections = QByteArray::fromHex(
    "0600ff0901a1018501750895208102952091" "02c0"
    "0600ff0902a10185ba750895208102952091" "02c0"
    "0600ff0903a1018503750895088102c0");
const QByteArray kOneCollection = QByteArray::fromHex("0600ff0901a101750895208102c0");
const QByteArray kCutOff = QByteArray::fromHex("0600ff0901a10175089620");

// Reads one report on a thread of its own, so that a read that blocks cannot hang the test.
QByteArray readOne(Platform::IHidConnection& connection)
{
    uchar buffer[64] = {};
    const int length = connection.read(buffer, 32);
    return QByteArray(reinterpret_cast<const char*>(buffer), length);
}

} // namespace

using KtTests::addNode;
using KtTests::SocketNode;

class TestHidSysfs : public QObject
{
    Q_OBJECT

private slots:
    void collectionsAndPaths();
    void readsAndWritesThroughTheNode();
    void plugAndUnplug();
    void plugNotificationsFromTheDeviceManager();
};

void TestHidSysfs::collectionsAndPaths()
{
    QTemporaryDir root;
    addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kThreeCollections);
    addNode(root.path(), "hidraw1", "0483:5710", "0100", 1, 0, kOneCollection);
    addNode(root.path(), "hidraw2", "28E1:B006", "0000", 2, 1, kOneCollection);
    addNode(root.path(), "hidraw3", "1101:0010", "4200", 1, 0, kCutOff);
    KtTests::CategoryLines lines("kt.hid");

    const QList<Platform::HidCollectionNode> found = Platform::listHidCollections(root.path());
    QStringList paths;
    for (const Platform::HidCollectionNode& entry : found)
        paths << entry.info.path;
    const QString hidClass = "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    QCOMPARE(paths, (QStringList{
        "\\\\?\\hid#vid_26e3&pid_af02&col01#hidraw0&0000" + hidClass,
        "\\\\?\\hid#vid_26e3&pid_af02&col02#hidraw0&0001" + hidClass,
        "\\\\?\\hid#vid_26e3&pid_af02&col03#hidraw0&0002" + hidClass,
        "\\\\?\\hid#vid_0483&pid_5710#hidraw1&0000" + hidClass,
        "\\\\?\\hid#vid_28e1&pid_b006&mi_01#hidraw2&0000" + hidClass}));
    QCOMPARE(found.at(1).info.vendorId, 0x26E3);
    QCOMPARE(found.at(1).info.productId, 0xAF02);
    QCOMPARE(found.at(1).info.version, 0x0200);
    QCOMPARE(found.at(1).reportIds, QList<int>{0xBA});
    QCOMPARE(found.at(1).node, root.path() + "/dev/hidraw0");
    QVERIFY(found.at(3).reportIds.isEmpty());
    QCOMPARE(found.at(3).info.version, 0x0100);
    QVERIFY(lines.lines().join('\n').contains("hidraw3 has a report descriptor that cannot be read: item cut off"));
}

void TestHidSysfs::readsAndWritesThroughTheNode()
{
    QTemporaryDir root;
    addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kThreeCollections);
    addNode(root.path(), "hidraw1", "0483:5710", "0100", 1, 0, kOneCollection);
    addNode(root.path(), "hidraw5", "28E1:B006", "0000", 1, 0, kOneCollection);   // no node file
    SocketNode dongle(root.path() + "/dev/hidraw0");
    SocketNode frame(root.path() + "/dev/hidraw1");
    QVERIFY(dongle.bound && frame.bound);
    qputenv("KT_HID_ROOT", QFile::encodeName(root.path()));
    Platform::IHidBackend& backend = Platform::hidBackend();
    const QString hidClass = "#{4d1e55b2-f16f-11cf-88cb-001111000030}";

    QString error;
    auto reader = backend.open("\\\\?\\HID#VID_26E3&PID_AF02&Col02#hidraw0&0001" + hidClass, false, &error);
    auto writer = backend.open("\\\\?\\hid#vid_26e3&pid_af02&col02#hidraw0&0001" + hidClass, true, &error);
    QVERIFY2(reader && writer, qPrintable(error));
    dongle.accept(2);

    // Another collection's report is not this one's; a short report keeps its length.
    dongle.send(QByteArray::fromHex("01aa"));
    dongle.send(QByteArray::fromHex("ba0102"));
    QCOMPARE(readOne(*reader), QByteArray::fromHex("ba0102"));
    // Writes go out as given, whole.
    const QByteArray report = QByteArray::fromHex("baaabb") + QByteArray(29, '\0');
    QVERIFY(writer->write(reinterpret_cast<const uchar*>(report.constData()), report.size(), &error));
    QCOMPARE(dongle.received(1), report);

    // A collection without ids: its reports get a 0 id byte in front.
    auto frameReader = backend.open("\\\\?\\hid#vid_0483&pid_5710#hidraw1&0000" + hidClass, false, &error);
    QVERIFY2(frameReader, qPrintable(error));
    frame.accept(1);
    frame.send(QByteArray::fromHex("0102"));
    QCOMPARE(readOne(*frameReader), QByteArray::fromHex("000102"));

    // A close ends a read that waits.
    std::atomic<bool> ended{false};
    std::thread blocked([&] { readOne(*reader); ended = true; });
    reader->close();
    const bool endedInTime = QTest::qWaitFor([&] { return ended.load(); }, 10000);
    blocked.join();
    QVERIFY(endedInTime);

    // A collection whose node cannot be opened: no connection, and the reason.
    QVERIFY(!backend.open("\\\\?\\hid#vid_28e1&pid_b006#hidraw5&0000" + hidClass, false, &error));
    QVERIFY2(error.contains("No such file"), qPrintable(error));
    qunsetenv("KT_HID_ROOT");
}

void TestHidSysfs::plugAndUnplug()
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/sys/class/hidraw");
    qputenv("KT_HID_ROOT", QFile::encodeName(root.path()));
    QList<Platform::HidNotification> seen;
    QObject context;
    connect(&Platform::hidNotifier(), &Platform::HidNotifier::notified, &context,
            [&](const Platform::HidNotification& notification) { seen << notification; });
    Platform::hidBackend().startMonitor();

    addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kThreeCollections);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 10000);
    const QString col02 = "\\\\?\\HID#VID_26E3&PID_AF02&Col02#hidraw0&0001#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    QVERIFY(seen.at(0).arrived && seen.at(0).deviceType == Platform::HidNotificationInterface);
    bool found = false;
    for (const Platform::HidNotification& notification : seen)
        found = found || notification.name == col02;
    QVERIFY2(found, qPrintable(seen.at(0).name));

    seen.clear();
    QVERIFY(QDir(root.path() + "/sys/class/hidraw/hidraw0").removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 10000);
    for (const Platform::HidNotification& notification : seen)
        QVERIFY(!notification.arrived);
    qunsetenv("KT_HID_ROOT");
}

// The device manager's announcements (the real root's way): a hidraw announcement makes the
// collections present now arrive, a removal the remembered ones go; a tty announcement is a port;
// a monitor that cannot be reached leaves a log line and no notifications.
void TestHidSysfs::plugNotificationsFromTheDeviceManager()
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/sys/class/hidraw");
    addNode(root.path(), "hidraw1", "0483:5710", "0100", 1, 0, kOneCollection);
    qputenv("KT_HID_ROOT", QFile::encodeName(root.path()));
    QList<Platform::HidNotification> seen;
    QObject context;
    connect(&Platform::hidNotifier(), &Platform::HidNotifier::notified, &context,
            [&](const Platform::HidNotification& notification) { seen << notification; });

    {
        // udev's own watch starts (or says why not) and is let go without a leak.
        QString error;
        const std::unique_ptr<Platform::DeviceWatch> udev = Platform::deviceMonitor().watch({"hidraw", "tty"}, &error);
        QVERIFY2(udev || !error.isEmpty(), "a failed watch without its reason");
    }
    {
        Platform::FakeDeviceMonitor unreachable;
        unreachable.failWith = "no netlink";
        KtTests::CategoryLines lines("kt.hid");
        Platform::LinuxHidBackend backend;
        backend.watchDevices(unreachable);
        QVERIFY(lines.lines().join('\n').contains("No plug notifications: no netlink"));
    }

    Platform::FakeDeviceMonitor monitor;
    Platform::LinuxHidBackend backend;
    backend.watchDevices(monitor);
    addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kThreeCollections);
    monitor.announce({true, "video4linux", "video0", "/dev/video0", {}});
    QVERIFY(seen.isEmpty());
    monitor.announce({true, "hidraw", "hidraw0", "/dev/hidraw0", {}});
    QCOMPARE(seen.size(), 3);   // the node present from the start is not announced again
    for (const Platform::HidNotification& notification : seen)
        QVERIFY(notification.arrived && notification.name.contains("#hidraw0&"));

    seen.clear();
    QVERIFY(QDir(root.path() + "/sys/class/hidraw/hidraw0").removeRecursively());
    monitor.announce({false, "hidraw", "hidraw0", "/dev/hidraw0", {}});
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen.at(0).arrived && seen.at(0).name.startsWith("\\\\?\\HID#VID_26E3&PID_AF02&Col0"));

    seen.clear();
    monitor.announce({true, "tty", "ttyUSB5", "/dev/ttyUSB5", {}});
    monitor.announce({false, "tty", "ttyS12", "/dev/ttyS12", {}});
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(0).arrived && seen.at(0).deviceType == Platform::HidNotificationPort && seen.at(0).name == "ttyUSB5");
    QVERIFY(!seen.at(1).arrived && seen.at(1).name == "ttyS12");
    qunsetenv("KT_HID_ROOT");
}

KT_TEST(TestHidSysfs)
#include "TestHidSysfs.moc"
