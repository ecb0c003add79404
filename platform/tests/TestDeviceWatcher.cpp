/*
 * Tests the reading of device properties and mount tables as plain functions first, then the
 * watcher that turns both into signals. Camera events come from a fake monitor and reach
 * cameraChanged inside the announcing call, so they are compared at once. Volume changes come from
 * a mount table file that the test replaces, and they arrive through the event loop, so they are
 * waited for. The watcher compares each table with the one before it, which makes the order of the
 * replacements part of the test. The last case has fakes take the place of the system's objects
 * for as long as they live.
 */
#include "platform/DeviceMonitor.h"
#include "platform/DeviceWatcher.h"
#include "platform/Drives.h"
#include "platform/FakeDeviceMonitor.h"
#include "platform/FakeDeviceWatcher.h"
#include "platform/FakeDrives.h"
#include "KtTestLog.h"
#include "KtTestMountTable.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform;

namespace {

using Properties = QMap<QString, QString>;

// Mount table lines as the kernel writes them.
const QByteArray kRoot = KtTests::kRootMount;
// A kernel file system: its device number is 0:21 and its source is the word proc, not a node
// under /dev.
const QByteArray kProc = "22 28 0:21 / /proc rw,relatime - proc proc rw\n";
const QByteArray kBoot = "30 28 8:1 / /boot rw,relatime shared:2 - ext4 /dev/sda1 rw\n";
const QByteArray kEfi = "31 30 8:2 / /boot/efi rw,relatime shared:3 - vfat /dev/sda2 rw,fmask=0077\n";
// A blank in the mount point, written as the kernel does.
const QByteArray kStick =
    "40 28 8:17 / /media/teacher/MY\\040STICK rw,nosuid,nodev shared:10 master:1 - vfat /dev/sdb1 rw,uid=1000\n";
const QByteArray kTmpfs = KtTests::kTmpfsMount;
// A file of the disk bound onto another path, as containers have their /etc/hosts.
const QByteArray kBoundFile = "42 28 254:0 /var/lib/hosts /etc/hosts rw,relatime - ext4 /dev/vda rw\n";
// A disk mounted outside /media, to show that a drive is not recognised by its folder.
const QByteArray kSecondDisk = "43 28 8:33 / /srv/data rw,relatime - ext4 /dev/sdc1 rw\n";

} // namespace

// The device watcher: the device manager's properties it reads, the mount table and the drives it
// makes of it, and the watcher's reports from a fake device monitor and a mount table file.
class TestDeviceWatcher : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDeviceManagersProperties_data();
    void readsTheDeviceManagersProperties();
    void readsTheMountTable();
    void listsTheDrives();
    void reportsCamerasAndVolumes();
    void withoutDeviceManagerStillWatchesVolumes();
    void fakesStandIn();
};

void TestDeviceWatcher::readsTheDeviceManagersProperties_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("usbId");
    QTest::addColumn<bool>("usbBus");
    QTest::addColumn<QString>("cameraName");
    const Properties webcam{{"ID_VENDOR_ID", "046d"}, {"ID_MODEL_ID", "0825"}, {"ID_BUS", "usb"}};
    // The camera's name is its node, a blank and the USB id. Without an id, as in the rows further
    // down, it is the node alone, with no blank after it.
    QTest::newRow("USB camera") << webcam << "vid_046d&pid_0825" << true << "/dev/video2 vid_046d&pid_0825";
    QTest::newRow("upper-case ids are written in lower case")
        << Properties{{"ID_VENDOR_ID", "1BCF"}, {"ID_MODEL_ID", "2B8A"}} << "vid_1bcf&pid_2b8a" << false
        << "/dev/video2 vid_1bcf&pid_2b8a";
    // The id needs both parts, while the bus is read by itself and still counts as USB.
    QTest::newRow("no model: no id") << Properties{{"ID_VENDOR_ID", "046d"}, {"ID_BUS", "usb"}} << "" << true
                                     << "/dev/video2";
    // Three and five digits together make eight, the same as four and four, so each part must be
    // checked for its own length.
    QTest::newRow("ids of another form: no id")
        << Properties{{"ID_VENDOR_ID", "46d"}, {"ID_MODEL_ID", "08250"}} << "" << false << "/dev/video2";
    QTest::newRow("not hexadecimal: no id")
        << Properties{{"ID_VENDOR_ID", "04g6"}, {"ID_MODEL_ID", "0825"}} << "" << false << "/dev/video2";
    QTest::newRow("a disk on the ATA bus") << Properties{{"ID_BUS", "ata"}, {"DEVTYPE", "partition"}} << "" << false
                                           << "/dev/video2";
    QTest::newRow("bus in another case is not USB") << Properties{{"ID_BUS", "USB"}} << "" << false << "/dev/video2";
    QTest::newRow("nothing known") << Properties{} << "" << false << "/dev/video2";
}

void TestDeviceWatcher::readsTheDeviceManagersProperties()
{
    QFETCH(Properties, properties);
    QFETCH(QString, usbId);
    QFETCH(bool, usbBus);
    QFETCH(QString, cameraName);
    QCOMPARE(usbIdFromProperties(properties), usbId);
    QCOMPARE(isOnUsbBus(properties), usbBus);
    DeviceEvent event{true, "video4linux", "video2", "/dev/video2", properties};
    QCOMPARE(cameraEventName(event), cameraName);
    // A device without a node of its own is named by the kernel's name.
    event.node.clear();
    // With the node empty, the name is built from the kernel's name: "/dev/" and "video2" give the
    // same text as before.
    QCOMPARE(cameraEventName(event), cameraName);
}

void TestDeviceWatcher::readsTheMountTable()
{
    // Four entries remain: the root, proc, the stick and the bound file, in the order of the text.
    // The garbage and the empty line go, as do the line whose device number is x:y and the one
    // that ends at the dash, without a file system or source.
    const QList<MountEntry> entries = parseMountInfo(kRoot + kProc + "garbage line\n\n12 1 x:y / /bad rw - ext4 /dev/x rw\n"
                                                     + "13 1 8:1 / /short rw -\n" + kStick + kBoundFile);
    QCOMPARE(entries.size(), 4);
    const MountEntry& stick = entries.at(2);
    // The kernel writes a blank as \040, which is octal for 32, the code of a space.
    QCOMPARE(stick.mountPoint, QStringLiteral("/media/teacher/MY STICK"));
    QCOMPARE(stick.source, QStringLiteral("/dev/sdb1"));
    QCOMPARE(stick.fileSystem, QStringLiteral("vfat"));
    QCOMPARE(stick.major, 8u);
    QCOMPARE(stick.minor, 17u);
    QCOMPARE(stick.root, QStringLiteral("/"));
    QVERIFY(isDriveMount(stick));
    QVERIFY(!isDriveMount(entries.at(1)));    // proc
    // The bound file comes from a node under /dev as well, but its root is /var/lib/hosts and not
    // "/".
    QVERIFY(!isDriveMount(entries.at(3)));    // a bound file
    QVERIFY(parseMountInfo(QByteArray()).isEmpty());
    // The text is three backslashes, an escape cut off at the end of the input. It must give no
    // entry and not be read past its end.
    QVERIFY(parseMountInfo("\\\\\\").isEmpty());
}

// Of the eight table lines, three drives come out. The root moves to the front although its line
// is last. The stick and the second disk follow, while proc, the tmpfs, the bound file and both
// boot partitions are left out, the latter although they lie on a real disk.
void TestDeviceWatcher::listsTheDrives()
{
    // "/" comes first even where it is no block device (a container's overlay), and once.
    QCOMPARE(driveMountPoints(parseMountInfo(kProc + kStick + kBoot + kEfi + kTmpfs + kBoundFile + kSecondDisk + kRoot)),
             (QStringList{"/", "/media/teacher/MY STICK", "/srv/data"}));
    // Even an empty table gives "/", so a caller can count on a first entry.
    QCOMPARE(driveMountPoints({}), QStringList{"/"});
    // This process's own table: "/" and, where it has more, real mount points.
    QStringList own = drives().list();
    QCOMPARE(own.value(0), QStringLiteral("/"));
    // removeDuplicates() returns how many entries it removed, so 0 means that no mount point was
    // listed twice.
    QCOMPARE(own.removeDuplicates(), 0);
    QVERIFY(!drives().isUsb("/nothing/is/mounted/here"));
}

void TestDeviceWatcher::reportsCamerasAndVolumes()
{
    QTemporaryDir dir;
    const QString table = dir.filePath("mountinfo");
    // The table must be in place before the watcher is made. What it holds then is the starting
    // state, and it is not reported.
    KtTests::replaceMountTable(table, kRoot + kProc + kBoot);
    FakeDeviceMonitor monitor;
    // The monitor and the folder are declared before the watcher, so they are destroyed after it.
    const std::unique_ptr<DeviceWatcher> watcher = makeSystemDeviceWatcher(monitor, table);
    QSignalSpy cameras(watcher.get(), &DeviceWatcher::cameraChanged);
    QSignalSpy volumes(watcher.get(), &DeviceWatcher::volumeChanged);

    const Properties webcam{{"ID_VENDOR_ID", "046d"}, {"ID_MODEL_ID", "0825"}};
    monitor.announce({true, "video4linux", "video4", "/dev/video4", webcam});
    monitor.announce({true, "hidraw", "hidraw0", "/dev/hidraw0", {}});
    monitor.announce({false, "video4linux", "video4", "/dev/video4", webcam});
    // Three events give two reports, since the hidraw device is not a camera.
    QCOMPARE(cameras.size(), 2);
    QCOMPARE(cameras.at(0), (QVariantList{true, "/dev/video4 vid_046d&pid_0825"}));
    QCOMPARE(cameras.at(1), (QVariantList{false, "/dev/video4 vid_046d&pid_0825"}));

    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kStick);
    // The change is only noticed once the event loop runs, so the count has to be waited for.
    QTRY_COMPARE(volumes.size(), 1);
    QCOMPARE(volumes.at(0), (QVariantList{true, "/media/teacher/MY STICK"}));

    // A tmpfs, and the same table again, are no news; a second disk is.
    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kStick + kTmpfs);
    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kStick + kTmpfs);
    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kStick + kTmpfs + kSecondDisk);
    QTRY_COMPARE(volumes.size(), 2);
    // The second report is the disk's, so the tmpfs added before it was passed over.
    QCOMPARE(volumes.at(1), (QVariantList{true, "/srv/data"}));

    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kSecondDisk);
    QTRY_COMPARE(volumes.size(), 3);
    QCOMPARE(volumes.at(2), (QVariantList{false, "/media/teacher/MY STICK"}));
    // The tmpfs went too, unreported; the file is still watched after the renames.
    KtTests::replaceMountTable(table, kRoot + kProc + kBoot + kSecondDisk + kStick);
    QTRY_COMPARE(volumes.size(), 4);
    QCOMPARE(volumes.at(3), (QVariantList{true, "/media/teacher/MY STICK"}));
    // The table changes above raised no camera reports.
    QCOMPARE(cameras.size(), 2);
}

void TestDeviceWatcher::withoutDeviceManagerStillWatchesVolumes()
{
    QTemporaryDir dir;
    const QString table = dir.filePath("mountinfo");
    KtTests::replaceMountTable(table, kRoot);
    FakeDeviceMonitor monitor;
    // The failure must be set, and the log lines collected, before the watcher is made, because it
    // logs the message while it is being made.
    monitor.failWith = "no netlink";
    KtTests::CategoryLines lines("kt.platform.devices");
    const std::unique_ptr<DeviceWatcher> watcher = makeSystemDeviceWatcher(monitor, table);
    QVERIFY(lines.lines().join('\n').contains("No camera notifications: no netlink"));
    QSignalSpy volumes(watcher.get(), &DeviceWatcher::volumeChanged);
    KtTests::replaceMountTable(table, kRoot + kStick);
    // The failed monitor costs only the camera reports: the stick is still announced.
    QTRY_COMPARE(volumes.size(), 1);

    // A table that cannot be read says so and reports nothing.
    lines.clear();
    const std::unique_ptr<DeviceWatcher> blind = makeSystemDeviceWatcher(monitor, dir.filePath("missing"));
    QVERIFY(lines.lines().join('\n').contains("No volume notifications"));

    // The system's own table opens; nothing changes it while the test runs.
    lines.clear();
    const std::unique_ptr<DeviceWatcher> system = makeSystemDeviceWatcher(monitor, QLatin1String(kMountTable));
    // This holds only because the lines were cleared: the blind watcher above logged the same
    // words.
    QVERIFY(!lines.lines().join('\n').contains("No volume notifications"));
}

void TestDeviceWatcher::fakesStandIn()
{
    // Kept from before the fake exists, to show at the end that the same object is back.
    DeviceWatcher* system = &deviceWatcher();
    {
        FakeDeviceWatcher fake;
        QCOMPARE(&deviceWatcher(), &fake);
        QSignalSpy volumes(&deviceWatcher(), &DeviceWatcher::volumeChanged);
        fake.announceVolume(true, "/media/x");
        QCOMPARE(volumes.size(), 1);

        // This local hides the function drives(), so the calls below have to name
        // Platform::drives().
        FakeDrives drives;
        drives.roots = QStringList{"/", "/media/x"};
        drives.usbRoots = QStringList{"/media/x"};
        QCOMPARE(Platform::drives().list(), drives.roots);
        QVERIFY(Platform::drives().isUsb("/media/x"));
        QVERIFY(!Platform::drives().isUsb("/"));
    }
    // Both fakes ended with the block, and the system's watcher and drives answer again.
    QCOMPARE(&deviceWatcher(), system);
    QCOMPARE(drives().list().value(0), QStringLiteral("/"));
}

KT_TEST(TestDeviceWatcher)
#include "TestDeviceWatcher.moc"
