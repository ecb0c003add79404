// The calibration screens on a real X server (1920 x 1080): Esc typed by the key simulator through
// XTest closes the shown nine-point screen, and pictures for a person to look at: the nine-point
// screen with three targets done and at its question, the FCT screen during and after a run, both
// calibration pages, and both information pages connected and disconnected.

#include "CalibrationTestWorld.h"

#include "hotkey/InputSimulator.h"
#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/DeviceInfoWidget.h"
#include "hotkey/gui/FCTCalibrateWidget.h"
#include "hotkey/gui/FCTDeviceInfoWidget.h"
#include "hotkey/gui/FCTIWBDevCaliWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "platform/ScreenshotFolder.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace CalibrationTests;

namespace {

// The widget's window as the screen shows it, once painted.
void save(QWidget* widget, const QString& name)
{
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // goes on to the next line.
    QVERIFY(QTest::qWaitForWindowExposed(widget, KtTests::kWaitMs));
    // grab() renders the widget and its children itself, so another window lying over it does not
    // get into the picture.
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, name);
}

// The screen is read after the click because each Calibrate gives the page a fresh one. The result
// may be null, so callers check it before use.
CalibrateWidget* startNinePoints(IWBDevCaliWidget& page)
{
    page.findChild<QToolButton*>(QStringLiteral("btnIWBDevCali9i"))->click();
    CalibrateWidget* screen = page.calibrateWidget();
    if (screen)
        shortenTimings(screen);
    return screen;
}

// The four-point frame's answers to the information queries, as a frame would fill them.
void answerInformation(FrameTests::ScriptedFrame& script)
{
    QByteArray first(64, '\0');
    // The array also holds a terminating zero, so the copy below gives its length, 3. Replacing as
    // many bytes as are put in keeps the report at 64 and the later offsets in place.
    const char header[] = "\xfd\xa3\x80";
    first.replace(0, 3, header, 3);
    first[8] = char(0x2E);
    first[9] = char(0x1F);
    first[11] = char(10);
    first[18] = char(0x11);
    first[19] = char(0x01);
    first[20] = char(0x10);
    first[21] = char(0x00);
    first[22] = char(0x02);
    first[23] = char(0x42);
    first.replace(26, 11, "Mar 14 2024", 11);
    first[46] = char(0x0B);
    first[47] = char(0x0A);
    script.on("fda300", {first});
    // The two literals join before the +, so the hex text is "fda3810600" followed by
    // "4957422d3450" for IWB-4P. The temporary behind constData() lives until the whole statement
    // ends.
    script.on("fda301", {report(QByteArray("fda38106" "00" + QByteArray("IWB-4P").toHex()).constData())});
    QByteArray lamps(64, '\0');
    lamps.replace(0, 3, "\xfd\xa5\x80", 3);
    lamps[6] = char(0x02);
    lamps[7] = char(0x01);
    lamps[8] = char(0x06);
    lamps[9] = char(0x01);
    // The text has a zero byte in its middle: without the explicit length of 6, the copy would
    // stop after "AB2".
    lamps.replace(16, 6, "AB2\0C3", 6);
    script.on("fda500", {lamps});
    script.on("fda810", {report("fda890000000030000000c")});
}

} // namespace

// Each test declares its world before its pages, so the pages are destroyed first, while the
// frames they listen to still exist.
class TestCalibrationOnX11 : public QObject
{
    Q_OBJECT

private slots:
    void escapeByTheKeySimulatorClosesTheScreen();
    void ninePointPictures();
    void fctPictures();
    void pagePictures();
};

void TestCalibrationOnX11::escapeByTheKeySimulatorClosesTheScreen()
{
    CalibrationWorld world;
    world.connectFourPointFrame();
    IWBDevCaliWidget page;
    CalibrateWidget* screen = startNinePoints(page);
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen, KtTests::kWaitMs));
    // A simulated key goes to the window that has the focus, not to a widget named by the test.
    // Activation is asynchronous, hence the wait before the key is sent.
    screen->activateWindow();
    QTRY_VERIFY(screen->isActiveWindow());
    QSignalSpy exits(screen, &CalibrateWidget::exitEvent);
    // Drops the start commands, so that the comparison at the end sees only what closing writes.
    world.takeWritten();

    QCOMPARE(sendKeyCombination(0, Qt::Key_Escape), 2);
    // The key comes back through the X server and is handled only once the event loop runs, so its
    // effect is waited for.
    QTRY_COMPARE(exits.size(), 1);
    QVERIFY(!screen->isVisible());
    QVERIFY(!page.calibrating);
    // No target was held, yet the old calibration is written back: the start had already saved the
    // default grid in the frame.
    QCOMPARE(world.takeWritten(), padded(kExitMode + ninePoints(kOldCalibration) + kSave));
}

void TestCalibrationOnX11::ninePointPictures()
{
    CalibrationWorld world;
    world.connectFourPointFrame();
    IWBDevCaliWidget page;
    CalibrateWidget* screen = startNinePoints(page);
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen, KtTests::kWaitMs));
    // The window may get its final size only after it is exposed. The targets are laid out again
    // for that size before their positions are read.
    QTRY_COMPARE(screen->size(), QSize(1920, 1080));
    screen->layoutTargets();
    for (int i = 0; i < 3; ++i)
        QVERIFY(holdMouse(screen, QPoint(screen->target(i).x, screen->target(i).y)));
    save(screen, QStringLiteral("calibration_nine_points_running.png"));
    for (int i = 3; i < 9; ++i)
        QVERIFY(holdMouse(screen, QPoint(screen->target(i).x, screen->target(i).y)));
    // The question appears only after the ninth hold; closing the screen below leaves it
    // unanswered, so the run is not kept.
    QTRY_VERIFY(screen->savePanel()->isVisible());
    save(screen, QStringLiteral("calibration_nine_points_question.png"));
    screen->close();
}

void TestCalibrationOnX11::fctPictures()
{
    CalibrationWorld world;
    world.connectFctFrame();
    FCTIWBDevCaliWidget page;
    page.findChild<QToolButton*>(QStringLiteral("btnCalibratei"))->click();
    FCTCalibrateWidget* screen = page.calibrateWidget();
    QVERIFY(QTest::qWaitForWindowExposed(screen, KtTests::kWaitMs));
    QTRY_COMPARE(screen->size(), QSize(1920, 1080));
    screen->layoutTargets();
    // A click is enough here, with no hold to wait for. The clicks go to the targets themselves,
    // since four points on one line would give no correction and restart the run.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(screen->target(i).x, screen->target(i).y));
    save(screen, QStringLiteral("calibration_fct_running.png"));
    for (int i = 2; i < 4; ++i)
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(screen->target(i).x, screen->target(i).y));
    QVERIFY(screen->isFinished());
    save(screen, QStringLiteral("calibration_fct_done.png"));
    screen->close();
}

void TestCalibrationOnX11::pagePictures()
{
    CalibrationWorld world;
    world.connectFourPointFrame();
    world.connectFctFrame();
    // The information pages query their frames when shown, so the answers must be in place before
    // then.
    answerInformation(*world.script);
    FrameTests::ScriptedFrame fctScript(world.frames.backend, FrameTests::kFctFramePath);
    fctScript.on("a155c1", {report(QByteArray("a1" + QByteArray("FCT-IWB82").toHex()).constData())});

    IWBDevCaliWidget calibration;
    calibration.retranslateUI();
    calibration.show();
    save(&calibration, QStringLiteral("calibration_page.png"));
    FCTIWBDevCaliWidget fctCalibration;
    fctCalibration.retranslateUI();
    fctCalibration.show();
    save(&fctCalibration, QStringLiteral("calibration_fct_page.png"));

    DeviceInfoWidget info;
    info.show();
    save(&info, QStringLiteral("frame_information_connected.png"));
    // Only the signal is sent; the fake frame stays connected. The calibration page follows the
    // same signal and would disable its buttons, so its picture is taken earlier.
    emit world.frame->deviceReadyChanged(false);
    save(&info, QStringLiteral("frame_information_disconnected.png"));
    FCTDeviceInfoWidget fctInfo;
    fctInfo.show();
    save(&fctInfo, QStringLiteral("fct_information_connected.png"));
    // The FCT pages follow the connection signal, not the readiness signal used above.
    emit world.fct->myDeviceConnectionChanged(false);
    save(&fctInfo, QStringLiteral("fct_information_disconnected.png"));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
KT_TEST(TestCalibrationOnX11)
#include "TestCalibrationOnX11.moc"
