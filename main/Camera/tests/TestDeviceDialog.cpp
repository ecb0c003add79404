// The camera device dialog: ffmpeg's format listing read into frame sizes, the query it runs for
// the selected camera (on a worker thread, with the camera's device file as one argument), the
// connect and disconnect it signals, and the program-wide camera it remembers.

#include "Camera/KtDeviceListWidget.h"
#include "Camera/tests/CameraWorld.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "core/ProgramFlags.h"

#include "KtGuiWidget/KtSToolButton.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// The fields are the name, the usb id and the device file, in that order.
const CameraWorld::Camera kWebcam{"HD Webcam C270", "vid_046d&pid_0825", "/dev/video0"};
// A name the device itself reports, written to break out of a quoted command line.
const CameraWorld::Camera kHostileCamera{"x\" -y -i \"/tmp/f", "vid_1bcf&pid_2284", "/dev/video2"};

// The rows are kept in their order, so a comparison with this list checks the sorting as well as
// the contents.
QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int row = 0; row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

// The complete argument list expected for one camera. The device file is a single element at the
// end, so nothing in it needs quoting; the test of the late answer also finds the camera by this
// last argument.
QStringList queryFor(const QString& node)
{
    return {"-hide_banner", "-f", "v4l2", "-list_formats", "all", "-i", node};
}

} // namespace

class TestDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void readsFrameSizes_data();
    void readsFrameSizes();
    void asksForTheSelectedCamerasDeviceFile_data();
    void asksForTheSelectedCamerasDeviceFile();
    void withoutAnAnswerConnectsWithoutSize();
    void theConnectedCameraIsDisconnected();
    void rememberedUsbId_data();
    void rememberedUsbId();
    void noCameraNoButton();
    void anAnswerForAnotherCameraIsDropped();
    void goesWhileFfmpegStillRuns();
    void realFfmpegWithoutSuchDevice();
    void sizesFromQtMultimedia();
    void comboLook();
};

void TestDeviceDialog::readsFrameSizes_data()
{
    // Each row pairs a listing with the sizes expected from it, which come out by ascending width
    // whatever order the listing has.
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("a repeat is skipped") << v4l2Listing("640x480 640x480 1280x720")
                                        << QStringList{"640x480", "1280x720"};
    // Only the width decides the order, and a new size goes in front of one equally wide: 800x600
    // is read first, then 800x448 is placed before it.
    QTest::newRow("equal widths: the later first") << v4l2Listing("800x600 800x448")
                                                   << QStringList{"800x448", "800x600"};
    // The two texts become separate lines of the listing. 640x480 occurs in both and is expected
    // once, and the sizes of both lines are sorted together.
    QTest::newRow("raw and compressed merge")
        << v4l2Listing("640x480 1280x720 160x120", "1920x1080 640x480 320x240")
        << QStringList{"160x120", "320x240", "640x480", "1280x720", "1920x1080"};
    QTest::newRow("other lines and the tag's address are no sizes")
        << (QStringList{"Input #0, video4linux2,v4l2, from '/dev/video0':",
                        "  Stream #0:0: Video: rawvideo (YUY2 / 0x32595559), yuyv422, 640x480, 30 fps",
                        "[video4linux2,v4l2 @ 0x5555] Raw : yuyv422 : YUYV : 352x288"}
                .join('\n'))
        << QStringList{"352x288"};
    // The braces hold ranges and steps, so no pair of plain numbers stands around the x.
    QTest::newRow("stepwise ranges are no sizes")
        << v4l2Listing("{32-1920, 2}x{32-1080, 2}") << QStringList{};
    // The carriage return at the end of each line must not stick to the last size.
    QTest::newRow("Windows line ends") << v4l2Listing("1280x720 640x480").replace('\n', "\r\n")
                                       << QStringList{"640x480", "1280x720"};
    // The line has the right tag and an address but no list of sizes, so an error reads as an
    // empty result.
    QTest::newRow("a device that cannot be opened")
        << "[video4linux2,v4l2 @ 0x55a3] Cannot open video device /dev/nope: No such file or directory\n"
           "/dev/nope: No such file or directory"
        << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
    // Here the tag appears in the middle of the text, followed by pieces that only resemble sizes,
    // such as 12x with no height and 34x56x78 with one number too many.
    QTest::newRow("garbage") << "\x01\x02 ]]] [video4linux2,v4l2 @ 12x 34x56x78 x9 0x0x" << QStringList{};
}

void TestDeviceDialog::readsFrameSizes()
{
    QFETCH(QString, listing);
    QFETCH(QStringList, sizes);
    // The parser is called on the class itself, so this test needs neither a dialog nor a camera
    // world.
    QCOMPARE(KtDeviceListWidget::parseResolutions(listing), sizes);
}

void TestDeviceDialog::asksForTheSelectedCamerasDeviceFile_data()
{
    QTest::addColumn<int>("index");
    // The number is the camera's row in the dialog, and the test picks its expectations by it.
    QTest::newRow("a camera of plain name") << 0;
    QTest::newRow("a name holding quotes and options") << 1;
}

void TestDeviceDialog::asksForTheSelectedCamerasDeviceFile()
{
    QFETCH(int, index);
    CameraWorld world({kWebcam, kHostileCamera});
    world.listings.insert(kWebcam.node, v4l2Listing("1280x720 640x480"));
    world.listings.insert(kHostileCamera.node, v4l2Listing("800x600"));
    KtDeviceListWidget dialog;
    // The query follows from the change of selection. Row 0 is already selected when the dialog
    // opens, so in that case it is the opening query that is checked.
    dialog.deviceCombo()->setCurrentIndex(index);
    QTRY_VERIFY(!dialog.isListingResolutions());
    const QString node = index == 0 ? kWebcam.node : kHostileCamera.node;
    // The first camera's query, sent when the dialog opened, runs on a worker thread too: the calls
    // are recorded in the order they ran, not in the order they were asked for.
    bool askedForNode = false;
    for (const auto& call : world.runner.calls()) {
        // Every recorded call is checked, not only the one for the selected camera: the bare
        // program name, a limit of 30 seconds and no trace of the camera's name.
        QCOMPARE(call.program, QStringLiteral("ffmpeg"));
        QCOMPARE(call.timeLimitMs, 30000);
        // "/tmp/f" occurs only in the second camera's name, so finding it among the arguments
        // would mean that the name had reached the command line.
        QVERIFY(!call.arguments.join(' ').contains("/tmp/f"));
        askedForNode = askedForNode || call.arguments == queryFor(node);
    }
    QVERIFY(askedForNode);
    // The first camera's listing gives 1280x720 before 640x480, while the combo box shows them by
    // width.
    QCOMPARE(comboTexts(dialog.resolutionCombo()),
             index == 0 ? (QStringList{"640x480", "1280x720"}) : QStringList{"800x600"});

    QSignalSpy connected(&dialog, &KtDeviceListWidget::setCamera);
    // The last row is the widest size, 1280x720 for the first camera, and differs from the first
    // row there, so the signal must carry the chosen size and not a default.
    dialog.resolutionCombo()->setCurrentIndex(dialog.resolutionCombo()->count() - 1);
    dialog.connectButton()->click();
    QCOMPARE(connected.size(), 1);
    // The signal carries the camera's row and the size as text; a slot has to look the camera up
    // by that row.
    QCOMPARE(connected.at(0), (QVariantList{index, index == 0 ? "1280x720" : "800x600"}));
    QCOMPARE(currentCameraName, index == 0 ? kWebcam.name : kHostileCamera.name);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDeviceDialog::withoutAnAnswerConnectsWithoutSize()
{
    CameraWorld world({kWebcam});
    // Set before the dialog is built, because the dialog starts its first query by itself.
    world.runner.setBehaviour([](const Platform::FakeProgramRunner::Call&, const std::atomic_bool*) {
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::NotInstalled, "no ffmpeg");
    });
    KtDeviceListWidget dialog;
    QTRY_VERIFY(!dialog.isListingResolutions());
    // Shows that the query was really tried, so the empty list below comes from its failure and
    // not from a query left out.
    QVERIFY(!world.runner.calls().isEmpty());
    QCOMPARE(dialog.resolutionCombo()->count(), 0);
    QSignalSpy connected(&dialog, &KtDeviceListWidget::setCamera);
    // A missing list of sizes must not keep the user from connecting.
    QVERIFY(dialog.connectButton()->isEnabled());
    dialog.connectButton()->click();
    QCOMPARE(connected.size(), 1);
    // The camera is still named by its row, and the size is simply left empty.
    QCOMPARE(connected.at(0), (QVariantList{0, QString()}));
}

void TestDeviceDialog::theConnectedCameraIsDisconnected()
{
    CameraWorld world({kWebcam, kHostileCamera});
    world.listings.insert(kHostileCamera.node, v4l2Listing("800x600"));
    // The dialog recognises the connected camera by this name, so it has to be set before the
    // dialog is built.
    currentCameraName = kHostileCamera.name;
    KtDeviceListWidget dialog;
    // The connected camera is preselected although it is not the first row.
    QCOMPARE(dialog.deviceCombo()->currentIndex(), 1);
    QCOMPARE(dialog.connectButton()->text(), QStringLiteral("Disconnect"));
    // The button keeps a text name besides its text, and both have to change together.
    QCOMPARE(dialog.connectButton()->textName(), QStringLiteral("Disconnect"));
    // Another camera offers Connect, the connected one Disconnect again.
    dialog.deviceCombo()->setCurrentIndex(0);
    QCOMPARE(dialog.connectButton()->text(), QStringLiteral("Connect"));
    dialog.deviceCombo()->setCurrentIndex(1);
    QCOMPARE(dialog.connectButton()->text(), QStringLiteral("Disconnect"));

    QSignalSpy connected(&dialog, &KtDeviceListWidget::setCamera);
    QSignalSpy disconnected(&dialog, &KtDeviceListWidget::closeCamera);
    // One button serves both actions, so the test watches both signals and requires that only the
    // closing one is sent.
    dialog.connectButton()->click();
    QCOMPARE(connected.size(), 0);
    QCOMPARE(disconnected.size(), 1);
    QCOMPARE(disconnected.at(0).at(0).toInt(), 1);
    // Disconnecting clears the name, which is what marks a camera as connected, but records the
    // usb id of the camera it let go.
    QVERIFY(currentCameraName.isEmpty());
    QCOMPARE(currentCameraUsbId, kHostileCamera.id);

    // The next dialog offers Connect for it.
    KtDeviceListWidget next;
    // With no name remembered the selection falls back to the first row.
    QCOMPARE(next.deviceCombo()->currentIndex(), 0);
    QCOMPARE(next.connectButton()->text(), QStringLiteral("Connect"));
}

void TestDeviceDialog::rememberedUsbId_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("usbId");
    QTest::newRow("the id itself") << QStringList{"vid_046d&pid_0825"} << "vid_046d&pid_0825";
    // The path has further text on both sides of the id. Counting from "vid_", the four
    // characters, four digits, the "&", "pid_" and four more digits make 4 + 4 + 1 + 4 + 4 = 17.
    QTest::newRow("17 characters from vid_ of a longer text")
        << QStringList{"\\\\?\\usb#vid_046d&pid_0825&mi_00#6&2b3c#{65e8773d}"} << "vid_046d&pid_0825";
    // The camera still has its row in the dialog while the list of ids is empty, so the lookup has
    // to give an empty id instead of reading past the end.
    QTest::newRow("an index outside the ids") << QStringList{} << "";
}

void TestDeviceDialog::rememberedUsbId()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, usbId);
    CameraWorld world({kWebcam});
    // Replaced after the world has listed its camera, so the row stays in the dialog and only the
    // id behind it varies.
    cameraDeviceIds = ids;
    // A value from an earlier connection, so that an id which is not written at all is noticed
    // too.
    currentCameraUsbId = "left over";
    KtDeviceListWidget dialog;
    // The click does not wait for the frame sizes, so the id has to be remembered even while the
    // listing may still be running.
    dialog.connectButton()->click();
    QCOMPARE(currentCameraUsbId, usbId);
}

void TestDeviceDialog::noCameraNoButton()
{
    CameraWorld world;
    KtDeviceListWidget dialog;
    QCOMPARE(dialog.deviceCombo()->count(), 0);
    QVERIFY(!dialog.connectButton()->isEnabled());
    QCOMPARE(dialog.connectButton()->text(), QStringLiteral("Connect"));
    // Without a selected camera there is no device file to ask about, so ffmpeg must not be
    // started.
    QVERIFY(world.runner.calls().isEmpty());

    // A camera plugged in while the dialog is open.
    world.cameras.lists.names << kWebcam.name;
    world.cameras.lists.ids << kWebcam.id;
    world.cameras.lists.nodes << kWebcam.node;
    // The fake listing has to be read into the program-wide lists before the dialog is told, since
    // the call below passes ids while the combo box shows names.
    world.listCameras();
    dialog.onChangeCameraList(cameraDeviceIds, true, kWebcam.node);
    QCOMPARE(comboTexts(dialog.deviceCombo()), QStringList{kWebcam.name});
    QVERIFY(dialog.connectButton()->isEnabled());
}

// The dialog stays live while ffmpeg runs; a slow answer for the camera chosen first does not
// overwrite the sizes of the one chosen since.
void TestDeviceDialog::anAnswerForAnotherCameraIsDropped()
{
    CameraWorld world({kWebcam, kHostileCamera});
    // Both are atomic because the fake runner's function uses them on worker threads while the
    // test reads and sets them on its own.
    std::atomic_bool release{false};
    std::atomic_int started{0};
    world.runner.setBehaviour([&](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool* cancel) {
        ++started;
        // The device file is the last argument, which tells the two queries apart.
        const bool first = call.arguments.last() == kWebcam.node;
        // The first camera's listing ends only when the test lets it, whether or not it is cancelled.
        while (first && !release.load())
            QThread::msleep(2);
        Platform::ProgramRun run = Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 1);
        // The listing is put into the error output, where ffmpeg writes its log, and the dialog
        // has to find the sizes there.
        run.errorOutput = v4l2Listing(first ? "1920x1080" : "800x600").toUtf8();
        Q_UNUSED(cancel);
        return run;
    });
    KtDeviceListWidget dialog;
    // The first query must be running before the selection changes; otherwise there would be no
    // late answer to drop.
    QTRY_COMPARE(started.load(), 1);
    dialog.deviceCombo()->setCurrentIndex(1);
    QTRY_COMPARE(comboTexts(dialog.resolutionCombo()), QStringList{"800x600"});
    // The second camera's sizes are already shown, yet the first run has not ended, so the dialog
    // still counts as listing.
    QVERIFY(dialog.isListingResolutions());
    release = true;
    // Once this turns false the first run has ended and its 1920x1080 has had its chance to
    // arrive; the combo box must still hold 800x600 alone.
    QTRY_VERIFY(!dialog.isListingResolutions());
    QCOMPARE(comboTexts(dialog.resolutionCombo()), QStringList{"800x600"});
}

void TestDeviceDialog::goesWhileFfmpegStillRuns()
{
    CameraWorld world({kWebcam});
    std::atomic_bool started{false};
    std::atomic_bool cancelled{false};
    // This run ends only when it is cancelled, so the test can finish only if the dialog's
    // destructor asks for that.
    world.runner.setBehaviour([&](const Platform::FakeProgramRunner::Call&, const std::atomic_bool* cancel) {
        started = true;
        while (!cancel->load())
            QThread::msleep(2);
        cancelled = true;
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Cancelled, "cancelled");
    });
    // Held by pointer so that the dialog can be destroyed at a chosen moment, while the run is
    // known to be going on.
    auto dialog = std::make_unique<KtDeviceListWidget>();
    QTRY_VERIFY(started.load());
    dialog.reset();
    // Checked directly after the reset without waiting: the destructor must not only ask the run
    // to stop but also return after it has ended, as the run's function uses variables of this
    // test.
    QVERIFY(cancelled.load());
    // Nothing the ended run posted reaches anything now.
    QCoreApplication::processEvents();
}

void TestDeviceDialog::realFfmpegWithoutSuchDevice()
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        QSKIP("ffmpeg is not installed");
    CameraWorld world({{kWebcam.name, kWebcam.id, "/dev/video-that-does-not-exist"}});
    // Takes the fake runner out, so the installed ffmpeg is started. The guard puts the world's
    // runner back and, being declared before the dialog, does so only after the dialog is gone.
    Platform::setProgramRunner(nullptr);
    const auto restore = qScopeGuard([&] { Platform::setProgramRunner(&world.runner); });
    KtDeviceListWidget dialog;
    QTRY_VERIFY(!dialog.isListingResolutions());
    // The real program's error text has to be read as no sizes, just like the canned one in the
    // parser's rows, and connecting still works.
    QCOMPARE(dialog.resolutionCombo()->count(), 0);
    QSignalSpy connected(&dialog, &KtDeviceListWidget::setCamera);
    dialog.connectButton()->click();
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0), (QVariantList{0, QString()}));
}

void TestDeviceDialog::sizesFromQtMultimedia()
{
    CameraWorld world;
    KtDeviceListWidget dialog;
    dialog.initCameraResolutionFromQt("no such camera");
    // For a name that matches no camera a fixed set of four sizes is expected. They are written
    // with "*", unlike the "x" of the sizes read from ffmpeg.
    QCOMPARE(comboTexts(dialog.resolutionCombo()), (QStringList{"640*480", "800*600", "1024*768", "1920*1080"}));
}

// The combo boxes' own style sheet, or, right to left, the application's look by their name.
void TestDeviceDialog::comboLook()
{
    CameraWorld world({kWebcam});
    {
        // The inner block ends this dialog before the direction flag is changed, so each look is
        // checked on a dialog of its own.
        KtDeviceListWidget dialog;
        QVERIFY(dialog.deviceCombo()->styleSheet().contains("QComboBox"));
        QVERIFY(dialog.resolutionCombo()->styleSheet().contains("comboxicon.png"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
    // The flag is shared by the whole program, so its earlier value is put back even if a
    // comparison fails.
    const bool saved = rightToLeftFlag;
    const auto restore = qScopeGuard([saved] { rightToLeftFlag = saved; });
    rightToLeftFlag = true;
    // Built after the flag is set, because the look is chosen while the dialog is being built.
    KtDeviceListWidget dialog;
    QCOMPARE(dialog.deviceCombo()->objectName(), QStringLiteral("ArabQComboBox"));
    QCOMPARE(dialog.resolutionCombo()->objectName(), QStringLiteral("ArabQComboBox"));
    // An own style sheet would override the application's rules for that object name, so it has to
    // be empty here.
    QVERIFY(dialog.deviceCombo()->styleSheet().isEmpty());
}

KT_TEST(TestDeviceDialog)
#include "TestDeviceDialog.moc"
