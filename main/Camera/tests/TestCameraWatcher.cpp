// The camera watcher widget over the program-wide device watcher: cameras announced by a fake
// device monitor reach the tool manager, which lists the cameras again and refills an open device
// dialog; volumes of a mount table file that the test rewrites are reported by their mount points.

#include "Camera/KtDetectUSBCameraDevChangeWidget.h"
#include "Camera/KtDeviceListWidget.h"
#include "Camera/tests/CameraWorld.h"
#include "tools/tests/TestableTools.h"

#include "KtTestDialogs.h"
#include "KtTestMountTable.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "testsupport/CoreFixtures.h"

#include "platform/DeviceWatcher.h"
#include "platform/FakeDeviceMonitor.h"
#include "platform/messages/ToolsType.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// These properties travel with each announcement. Vendor 046d and model 0825 are the two halves of
// "vid_046d&pid_0825", the id that plug() enters in the listing and that the first test expects
// after the device file in the reported text.
const QMap<QString, QString> kWebcamProperties{{"ID_VENDOR_ID", "046d"}, {"ID_MODEL_ID", "0825"}, {"ID_BUS", "usb"}};
// The program-wide watcher made of a fake device monitor and a mount table file, for the test.
struct WatchedWorld : CameraWorld
{
    // The table file gets its root mount before the watcher is made over its path, and the watcher
    // exists before it is registered for the whole program. Widgets that use the program-wide
    // watcher therefore have to be created after this world.
    WatchedWorld()
    {
        KtTests::replaceMountTable(mountTable, KtTests::kRootMount);
        watcher = Platform::makeSystemDeviceWatcher(monitor, mountTable);
        Platform::setDeviceWatcher(watcher.get());
    }
    // The body runs before the members are destroyed, so the program-wide pointer is reset while
    // the watcher it points to still exists.
    ~WatchedWorld() { Platform::setDeviceWatcher(nullptr); }

    // Changes the fake listing first and announces afterwards, so that whoever lists the cameras
    // in answer to the announcement already finds the new state. Removal goes by the device file
    // alone, which must be in the listing; the name is used only when a camera is added.
    void plug(bool added, const QString& name, const QString& node)
    {
        if (added) {
            cameras.lists.names << name;
            cameras.lists.ids << "vid_046d&pid_0825";
            cameras.lists.nodes << node;
        } else {
            // The three lists are parallel, so one index, found by the device file, removes the
            // same camera from each of them.
            const int index = cameras.lists.nodes.indexOf(node);
            cameras.lists.names.removeAt(index);
            cameras.lists.ids.removeAt(index);
            cameras.lists.nodes.removeAt(index);
        }
        // Cutting five characters takes "/dev/" off the device file: "/dev/video0" is announced
        // with the device name "video0".
        monitor.announce({added, "video4linux", node.mid(5), node, kWebcamProperties});
    }

    QString mountTable = dir.filePath("mountinfo");
    Platform::FakeDeviceMonitor monitor;
    // Declared after the monitor and the table path it is made from, and so destroyed before them.
    std::unique_ptr<Platform::DeviceWatcher> watcher;
};

} // namespace

class TestCameraWatcher : public QObject
{
    Q_OBJECT

private slots:
    void camerasComingAndGoingAreListedAgain();
    void volumesByTheirMountPoints();
};

void TestCameraWatcher::camerasComingAndGoingAreListedAgain()
{
    // The world comes first because the tool manager and the widget below work over its listing
    // and its registered watcher. Destruction runs the other way round, so both are gone before
    // the world is.
    WatchedWorld world;
    useFreeToolLinkPort();
    TestableTools tools;
    QSignalSpy listed(&tools, &KtToolsManagement::on_changeCamerDeviceList_signal);
    KtDetectUSBCameraDevChangeWidget watcher;
    QSignalSpy changes(&watcher, &KtDetectUSBCameraDevChangeWidget::connectionChanged);

    world.plug(true, "HD Webcam C270", "/dev/video0");
    // There is no waiting here: the announcement has to pass through the watcher, the widget and
    // the tool manager before plug() returns.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0), (QVariantList{true, "/dev/video0 vid_046d&pid_0825"}));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(cameraDeviceNames, QStringList{"HD Webcam C270"});
    QCOMPARE(cameraDeviceNodes, QStringList{"/dev/video0"});
    QCOMPARE(listed.at(0).at(1).toBool(), true);

    // With the dialog open, a second camera comes and the first one goes.
    QStringList shownWithTwo;
    QStringList shownAfter;
    // The steps are registered before the dialog is opened further down. They run once it is
    // shown, plug and unplug cameras under it, and record the rows after each change.
    KtTests::whenShown(KtTests::isA<KtDeviceListWidget>(), [&](QWidget& shown) {
        auto& dialog = static_cast<KtDeviceListWidget&>(shown);
        world.plug(true, "USB2.0 Camera", "/dev/video2");
        for (int row = 0; row < dialog.deviceCombo()->count(); ++row)
            shownWithTwo << dialog.deviceCombo()->itemText(row);
        world.plug(false, "HD Webcam C270", "/dev/video0");
        for (int row = 0; row < dialog.deviceCombo()->count(); ++row)
            shownAfter << dialog.deviceCombo()->itemText(row);
        // Closing the dialog ends its run; the comparisons after selectTooltoShow() need both row
        // lists filled by then.
        dialog.reject();
    });
    QVERIFY(tools.selectTooltoShow(Platform::ToolsType::Camera));
    QCOMPARE(shownWithTwo, (QStringList{"HD Webcam C270", "USB2.0 Camera"}));
    QCOMPARE(shownAfter, QStringList{"USB2.0 Camera"});
    // One camera came before the dialog and two changes happened inside it, which makes three;
    // index 2 is the first camera leaving. Its text still holds the usb id although plug() had
    // already taken the camera out of the listing.
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(2), (QVariantList{false, "/dev/video0 vid_046d&pid_0825"}));
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed.at(2).at(1).toBool(), false);
    QCOMPARE(listed.at(2).at(2).toString(), QStringLiteral("/dev/video0 vid_046d&pid_0825"));
    QCOMPARE(cameraDeviceNodes, QStringList{"/dev/video2"});
}

void TestCameraWatcher::volumesByTheirMountPoints()
{
    WatchedWorld world;
    KtDetectUSBCameraDevChangeWidget watcher;
    QSignalSpy volumes(&watcher, &KtDetectUSBCameraDevChangeWidget::connectionChangedUSB);
    QSignalSpy cameras(&watcher, &KtDetectUSBCameraDevChangeWidget::connectionChanged);

    // The root mount was in the table from the start, so of the two mounts in the new table only
    // the stick counts as a change. The report is waited for, unlike the camera announcements,
    // which arrive within the call.
    KtTests::replaceMountTable(world.mountTable, KtTests::kRootMount + KtTests::kStickMount);
    QTRY_COMPARE(volumes.size(), 1);
    QCOMPARE(volumes.at(0), (QVariantList{true, "/media/teacher/STICK"}));
    // A tmpfs comes and goes unreported, while the stick goes.
    KtTests::replaceMountTable(world.mountTable, KtTests::kRootMount + KtTests::kStickMount + KtTests::kTmpfsMount);
    // This second rewrite follows with no wait in between, so the tmpfs may be seen briefly or not
    // at all. Either way the one further report must be the stick's leaving.
    KtTests::replaceMountTable(world.mountTable, KtTests::kRootMount);
    QTRY_COMPARE(volumes.size(), 2);
    QCOMPARE(volumes.at(1), (QVariantList{false, "/media/teacher/STICK"}));
    // Mounts have a signal of their own; none of these changes may show up as a camera change.
    QCOMPARE(cameras.size(), 0);
}

KT_TEST(TestCameraWatcher)
#include "TestCameraWatcher.moc"
