// The calibration screens and pages against the process's frames on the fake HID backend: the
// nine-point screen's commands as they reach the frame, byte for byte (a start, the nine holds,
// Yes, the ways out without Yes, Reset and No), its input (holds by touch and mouse), the resend
// of a rescaled calibration, the FCT screen's run, the two calibration pages and the two
// information pages, and the settings window holding back the dongle's reports during a run; the
// screens' paint, kept in part from one paint to the next, against a paint drawn anew.

#include "CalibrationTestWorld.h"

#include "hotkey/UIBase/DeviceNotice.h"

#include "hotkey/ScreenChangeEventHandler.h"
#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/CalibrationScreenPainter.h"
#include "hotkey/gui/DeviceInfoWidget.h"
#include "hotkey/gui/FCTCalibrateWidget.h"
#include "hotkey/gui/FCTDeviceInfoWidget.h"
#include "hotkey/gui/FCTIWBDevCaliWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace CalibrationTests;

namespace {

// The nine targets at 1920 x 1080 and the frame points they give, in target order.
const Points kTargets{{960, 540}, {960, 33}, {960, 1047}, {60, 540}, {1860, 540},
                      {60, 33},   {1860, 33}, {1860, 1047}, {60, 1047}};
// Those frame points in the frame's wire order.
const Points kTakenInWireOrder{{127, 125},  {3967, 125},  {3967, 3970}, {127, 3970}, {2047, 2047},
                               {127, 2047}, {2047, 125},  {3967, 2047}, {2047, 3970}};

QList<QByteArray> startCommands()
{
    return padded(QList<QByteArray>{"fda10302"} + ninePoints(kGrid) + kSave + kExitMode + kExitMode
                  + QList<QByteArray>{"fda104"} + kStartNinePoints + kStartNinePoints);
}

QToolButton* toolButton(QWidget* page, const char* name)
{
    return page->findChild<QToolButton*>(QLatin1String(name));
}

// A page with its screen started by its Calibrate button, timings shortened.
CalibrateWidget* startOn(IWBDevCaliWidget& page)
{
    toolButton(&page, "btnIWBDevCali9i")->click();
    CalibrateWidget* screen = page.calibrateWidget();
    if (screen)
        shortenTimings(screen);
    return screen;
}

// A nine-point screen started by its page on the frame, shown.
struct RunningScreen
{
    RunningScreen()
    {
        world.connectFourPointFrame();
        page = std::make_unique<IWBDevCaliWidget>();
        screen = startOn(*page);
    }
    bool shown() const { return screen && QTest::qWaitForWindowExposed(screen, 10000); }

    CalibrationWorld world;
    std::unique_ptr<IWBDevCaliWidget> page;
    CalibrateWidget* screen = nullptr;
};

QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    for (QPushButton* button : root->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestCalibrationScreens : public QObject
{
    Q_OBJECT

private slots:
    void startHoldsAndYes();
    void englishInstructionNamesTheHold();
    void leavingWithoutYes_data();
    void leavingWithoutYes();
    void resetAndNoOnTheScreen();
    void holds_data();
    void holds();
    void resend_data();
    void resend();
    void fctRun();
    void calibrationPages_data();
    void calibrationPages();
    void resetMessage_data();
    void resetMessage();
    void informationPages();
    void dongleHeldBackDuringARun_data();
    void dongleHeldBackDuringARun();
    void ringStepsPaintWhatAFullPaintDraws();
    void changedScenePaintsAnew_data();
    void changedScenePaintsAnew();
};

void TestCalibrationScreens::startHoldsAndYes()
{
    CalibrationWorld world;
    world.connectFourPointFrame();
    IWBDevCaliWidget page;
    CalibrateWidget* screen = startOn(page);
    QVERIFY(screen);
    QVERIFY(page.calibrating);
    QCOMPARE(world.takeWritten(), startCommands());
    QSignalSpy exits(screen, &CalibrateWidget::exitEvent);
    QVERIFY(QTest::qWaitForWindowExposed(screen, 10000));

    for (int i = 0; i < 9; ++i) {
        QVERIFY2(holdMouse(screen, kTargets.at(i)), qPrintable(QString::number(i)));
        QCOMPARE(world.takeWritten(), i < 8 ? QList<QByteArray>{} : padded(ninePoints(kTakenInWireOrder)));
    }
    QVERIFY(screen->savePanel()->isVisible());
    QVERIFY(!screen->closePanel()->isVisible());
    QVERIFY(!world.storedResolution().isValid());
    // A hold on the question's screen takes nothing: the points sent stay those of the run.
    QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!screen->isHolding());
    QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(screen->calibrationPoints()[8], CalibrateWidget::toFramePoint(kTargets.at(8)));

    buttonWithText(screen->savePanel(), "Yes")->click();
    QCOMPARE(world.takeWritten(), padded(kSave + kExitMode));
    QCOMPARE(world.storedResolution().toString(), QStringLiteral("1920,1080"));
    QCOMPARE(exits.size(), 1);
    QVERIFY(!page.calibrating);
    QVERIFY(!screen->isVisible());
}

void TestCalibrationScreens::englishInstructionNamesTheHold()
{
    CalibrationWorld world;
    const EnglishTranslation english;
    world.connectFourPointFrame();
    IWBDevCaliWidget page;
    CalibrateWidget* screen = startOn(page);
    QVERIFY(screen);
    QVERIFY2(screen->instruction().contains(QLatin1String("1.5 seconds")), qPrintable(screen->instruction()));
    QVERIFY(!screen->instruction().contains(QLatin1String("3 seconds")));
    QTest::keyClick(screen, Qt::Key_Escape);
}

void TestCalibrationScreens::leavingWithoutYes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Esc") << "esc" << true;
    QTest::newRow("the Close button") << "close button" << true;
    QTest::newRow("Cancel at the question") << "cancel" << true;
    QTest::newRow("a system close (Alt+F4)") << "system close" << true;
    QTest::newRow("the frame going away") << "disconnect" << false;
}

void TestCalibrationScreens::leavingWithoutYes()
{
    QFETCH(QString, way);
    QFETCH(bool, restored);
    RunningScreen run;
    QVERIFY(run.shown());
    CalibrationWorld& world = run.world;
    IWBDevCaliWidget& page = *run.page;
    CalibrateWidget* screen = run.screen;
    QVERIFY(holdMouse(screen, kTargets.at(0)));
    world.takeWritten();
    QSignalSpy exits(screen, &CalibrateWidget::exitEvent);

    if (way == "esc") {
        QTest::keyClick(screen, Qt::Key_Escape);
    } else if (way == "close button") {
        screen->closePanel()->findChildren<QToolButton*>().first()->click();
    } else if (way == "cancel") {
        for (int i = 1; i < 9; ++i)
            QVERIFY(holdMouse(screen, kTargets.at(i)));
        world.takeWritten();
        buttonWithText(screen->savePanel(), "Cancel")->click();
    } else if (way == "system close") {
        QVERIFY(screen->close());
    } else {
        emit world.frame->myDeviceConnectionChanged(false);
    }
    // Out of calibration mode, the calibration of before back and saved: nothing of the run stays.
    const QList<QByteArray> back = ninePoints(kOldCalibration) + kSave;
    QCOMPARE(world.takeWritten(), padded(kExitMode + (restored ? back : QList<QByteArray>{})));
    QCOMPARE(exits.size(), 1);
    QVERIFY(!page.calibrating);
    QVERIFY(!screen->isVisible());
    QVERIFY(!world.storedResolution().isValid());

    // Gone is gone: a second close request does nothing more.
    screen->close();
    QCOMPARE(exits.size(), 1);
}

void TestCalibrationScreens::resetAndNoOnTheScreen()
{
    RunningScreen run;
    QVERIFY(run.shown());
    CalibrationWorld& world = run.world;
    IWBDevCaliWidget& page = *run.page;
    CalibrateWidget* screen = run.screen;
    QVERIFY(holdMouse(screen, kTargets.at(0)));
    world.takeWritten();

    // Reset: the default grid saved, the frame's own reset, a new run; the calibration of before
    // is not asked for again.
    QToolButton* reset = screen->closePanel()->findChildren<QToolButton*>().at(1);
    reset->click();
    QCOMPARE(world.takeWritten(), padded(ninePoints(kGrid) + kSave + kExitMode + kExitMode
                                         + QList<QByteArray>{"fda104"} + kStartNinePoints));
    QCOMPARE(screen->currentTarget(), 0);
    QVERIFY(!screen->target(0).done);
    // A double click on Reset resets once (the press and release of its first click).
    QTest::mouseDClick(reset, Qt::LeftButton);
    QCOMPARE(world.takeWritten().size(), 0);

    for (const QPoint& target : kTargets)
        QVERIFY(holdMouse(screen, target));
    world.takeWritten();
    QSignalSpy exits(screen, &CalibrateWidget::exitEvent);
    buttonWithText(screen->savePanel(), "No")->click();
    QCOMPARE(world.takeWritten(), padded(kExitMode + kStartNinePoints));
    QVERIFY(!screen->isFinished());
    QCOMPARE(screen->currentTarget(), 0);
    for (int i = 0; i < 9; ++i)
        QVERIFY(!screen->target(i).done);
    QVERIFY(!screen->savePanel()->isVisible());
    QCOMPARE(exits.size(), 0);
    QVERIFY(page.calibrating);
}

void TestCalibrationScreens::holds_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("taken");
    QTest::newRow("mouse: released before the hold") << "mouse short" << false;
    QTest::newRow("mouse: a long hold takes one point") << "mouse long" << true;
    QTest::newRow("mouse: the right button starts none") << "right" << false;
    QTest::newRow("touch: one finger held") << "touch" << true;
    QTest::newRow("touch: released before the hold") << "touch short" << false;
    QTest::newRow("touch: two fingers count as the first") << "two fingers" << true;
    QTest::newRow("a move restarts the stage, the point is where it rests") << "moved" << true;
}

void TestCalibrationScreens::holds()
{
    QFETCH(QString, input);
    QFETCH(bool, taken);
    RunningScreen run;
    QVERIFY(run.shown());
    CalibrationWorld& world = run.world;
    CalibrateWidget* screen = run.screen;
    world.takeWritten();
    // Registered with the window system for the rest of the program: never deleted.
    static QTouchDevice* const s_touchScreen = QTest::createTouchDevice();
    const auto device = [] { return s_touchScreen; };
    // Anywhere counts for the current target.
    const QPoint at(700, 300);
    const QPoint second(1500, 900);
    const auto tookFirst = [&] { return QTest::qWaitFor([&] { return screen->currentTarget() == 1; }, 10000); };

    if (input == "mouse short") {
        QTest::mousePress(screen, Qt::LeftButton, {}, at);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, at);
    } else if (input == "mouse long") {
        QTest::mousePress(screen, Qt::LeftButton, {}, at);
        QVERIFY(tookFirst());
        QTest::mouseRelease(screen, Qt::LeftButton, {}, at);
    } else if (input == "right") {
        QTest::mousePress(screen, Qt::RightButton, {}, at);
        QVERIFY(!screen->isHolding());
        QTest::mouseRelease(screen, Qt::RightButton, {}, at);
    } else if (input == "touch") {
        QTest::touchEvent(screen, device()).press(0, at, screen);
        QVERIFY(tookFirst());
        QTest::touchEvent(screen, device()).release(0, at, screen);
    } else if (input == "touch short") {
        QTest::touchEvent(screen, device()).press(0, at, screen);
        QTest::touchEvent(screen, device()).release(0, at, screen);
    } else if (input == "two fingers") {
        QTest::touchEvent(screen, device()).press(0, at, screen).press(1, second, screen);
        QVERIFY(tookFirst());
        QTest::touchEvent(screen, device()).release(0, at, screen).release(1, second, screen);
    } else if (input == "moved") {
        QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen, &move);
        QVERIFY(tookFirst());
        QTest::mouseRelease(screen, Qt::LeftButton, {}, at);
    }
    QVERIFY(!screen->isHolding());
    QCOMPARE(screen->currentTarget(), taken ? 1 : 0);
    QCOMPARE(screen->target(0).done, taken);
    // Untaken, the point is the default grid's first.
    const QPoint expected = taken ? CalibrateWidget::toFramePoint(at) : QPoint(128, 128);
    QCOMPARE(screen->calibrationPoints()[0], expected);
    // A point goes to the frame with the others, after the last.
    QCOMPARE(world.takeWritten(), QList<QByteArray>{});
}

void TestCalibrationScreens::resend_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QByteArray>>("written");
    QTest::addColumn<QString>("storedAfter");
    // The frame's rows at 200 and 3900: moved beyond its range, each value is limited to it.
    const Points rescaled{{100, 0}, {300, 0}, {300, 4095}, {100, 4095}, {200, 2048},
                          {100, 2048}, {200, 0}, {300, 2048}, {200, 4095}};
    QTest::newRow("the stored size: nothing sent") << "1920,1080" << QSize(1920, 1080) << QList<QByteArray>{}
                                                   << "1920,1080";
    QTest::newRow("no record is the screen: nothing sent") << "" << QSize(1920, 1080) << QList<QByteArray>{} << "";
    QTest::newRow("narrower: rescaled, limited, saved, the screen stored")
        << "1920,1080" << QSize(1024, 768)
        << padded(QList<QByteArray>{"fda10302"} + ninePoints(rescaled) + kSave) << "1920,1080";
}

void TestCalibrationScreens::resend()
{
    QFETCH(QString, stored);
    QFETCH(QSize, size);
    CalibrationWorld world;
    world.connectFourPointFrame();
    world.answerCalibration({{100, 200}, {300, 200}, {300, 3900}, {100, 3900}, {200, 2048},
                             {100, 2048}, {200, 200}, {300, 2048}, {200, 3900}});
    if (!stored.isEmpty())
        QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).setValue("DeviceCalData/Resolution", stored);
    ScreenChangeEventHandler::resendCalibrationDataByNewResolution(size.width(), size.height());
    QTEST(world.takeWritten(), "written");
    QTEST(world.storedResolution().toString(), "storedAfter");
}

void TestCalibrationScreens::fctRun()
{
    CalibrationWorld world;
    world.connectFctFrame();
    FCTIWBDevCaliWidget page;
    FCTCalibrateWidget* screen = page.calibrateWidget();
    QVERIFY(!screen->isVisible());
    QToolButton* calibrate = toolButton(&page, "btnCalibratei");
    QVERIFY(calibrate->isEnabled());
    calibrate->click();
    QVERIFY(QTest::qWaitForWindowExposed(screen, 10000));
    const QByteArray start = report("a15555ff").toHex();
    QCOMPARE(world.takeFctWritten(), QList<QByteArray>{start});

    // Four touches on one line give no correction: nothing is sent, the run starts again.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(200 + 400 * i, 540));
    QCOMPARE(world.takeFctWritten(), QList<QByteArray>{start});
    QCOMPARE(screen->message(), QStringLiteral("The points could not be used. Touch the targets again."));
    QVERIFY(!screen->isFinished());
    QCOMPARE(screen->currentTarget(), 0);

    // On the targets: one correction report.
    QSignalSpy exits(screen, &FCTCalibrateWidget::exitEvent);
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(screen->target(i).x, screen->target(i).y));
        QCOMPARE(screen->target(i).done, i < 3);
    }
    const QList<QByteArray> correction = world.takeFctWritten();
    QCOMPARE(correction.size(), 1);
    QVERIFY(correction.first().startsWith("a15566"));
    QVERIFY(screen->isFinished());
    QCOMPARE(screen->framePoint(0), QPoint(614, 614));
    QCOMPARE(screen->framePoint(2), QPoint(3481, 3481));
    // Releases after the fourth change nothing.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(world.takeFctWritten().size(), 0);

    // A system close emits exitEvent() once.
    QVERIFY(screen->close());
    QCOMPARE(exits.size(), 1);
    QVERIFY(!screen->isVisible());

    // Reset sends one reset command and leaves the page as it was.
    toolButton(&page, "btnReseti")->click();
    QCOMPARE(world.takeFctWritten(), QList<QByteArray>{report("a15588ff").toHex()});

    // Calibrate again: a fresh run, every target pending; the frame going away closes it.
    calibrate->click();
    QVERIFY(QTest::qWaitForWindowExposed(screen, 10000));
    QCOMPARE(screen->currentTarget(), 0);
    QVERIFY(!screen->target(0).done);
    emit world.fct->myDeviceConnectionChanged(false);
    QCOMPARE(exits.size(), 2);
    QVERIFY(!screen->isVisible());
    QVERIFY(!calibrate->isEnabled());
}

void TestCalibrationScreens::calibrationPages_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("icon");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 80;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 80;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 160;
}

void TestCalibrationScreens::calibrationPages()
{
    QFETCH(QSize, screen);
    QFETCH(int, icon);
    CalibrationWorld world(screen);
    IWBDevCaliWidget page;
    QToolButton* calibrate = toolButton(&page, "btnIWBDevCali9i");
    QToolButton* reset = toolButton(&page, "btnIWBDevCaliReset9i");
    QTEST(calibrate->iconSize().width(), "icon");
    QCOMPARE(reset->iconSize(), QSize(icon, icon));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));
    for (const char* hidden : {"tabWidget", "btnIWBDevCali9", "btnIWBDevCaliReset9", "ckbDuplicate"})
        QVERIFY2(!page.findChild<QWidget*>(QLatin1String(hidden))->isVisible(), hidden);
    QVERIFY(calibrate->isVisible());

    // Not ready at the start: disabled, with the reason, and the page says what to plug in.
    // Readiness follows the frame's signal; a repeated state changes nothing.
    QVERIFY(!calibrate->isEnabled());
    QVERIFY(!reset->toolTip().isEmpty());
    QVERIFY(page.deviceNotice()->isVisible());
    QVERIFY(page.deviceNotice()->text().contains(QLatin1String("Plug the touch frame")));
    emit world.frame->deviceReadyChanged(true);
    QVERIFY(calibrate->isEnabled() && reset->isEnabled());
    QVERIFY(calibrate->toolTip().isEmpty() && !page.deviceNotice()->isVisible());
    QVERIFY(page.findChild<QPushButton*>("btnIWBDevCali2")->isEnabled());
    calibrate->setEnabled(false);
    emit world.frame->deviceReadyChanged(true);
    QVERIFY(!calibrate->isEnabled());
    emit world.frame->deviceReadyChanged(false);
    QVERIFY(!calibrate->isEnabled() && !reset->isEnabled());

    // Two Calibrates, the screen closed in between: a fresh screen for the second.
    world.connectFourPointFrame();
    emit world.frame->deviceReadyChanged(true);
    CalibrateWidget* first = startOn(page);
    QVERIFY(first);
    QPointer<CalibrateWidget> firstAlive(first);
    QVERIFY(holdMouse(first, QPoint(10, 10)));
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!page.calibrating);
    CalibrateWidget* second = startOn(page);
    QVERIFY(!firstAlive);
    QVERIFY(second);
    QCOMPARE(second->currentTarget(), 0);
    QVERIFY(!second->target(0).done);
    QVERIFY(page.calibrating);
    // Calibrate again while it runs: the running screen goes without its closing steps.
    QSignalSpy exits(second, &CalibrateWidget::exitEvent);
    QPointer<CalibrateWidget> secondAlive(second);
    CalibrateWidget* third = startOn(page);
    QVERIFY(!secondAlive);
    QCOMPARE(exits.size(), 0);
    QVERIFY(third && page.calibrating);
    third->close();
    QVERIFY(!page.calibrating);

    // The FCT page follows its frame's connection the same way.
    FCTIWBDevCaliWidget fctPage;
    QToolButton* fctCalibrate = toolButton(&fctPage, "btnCalibratei");
    QVERIFY(!fctCalibrate->isEnabled());
    emit world.fct->myDeviceConnectionChanged(true);
    QVERIFY(fctCalibrate->isEnabled() && toolButton(&fctPage, "btnReseti")->isEnabled());
    fctCalibrate->setEnabled(false);
    emit world.fct->myDeviceConnectionChanged(true);
    QVERIFY(!fctCalibrate->isEnabled());
    fctPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fctPage, 10000));
    QVERIFY(!fctPage.findChild<QPushButton*>("btnCalibrate")->isVisible());
    QVERIFY(!fctPage.findChild<QPushButton*>("btnReset")->isVisible());
}

void TestCalibrationScreens::resetMessage_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("text");
    QTest::newRow("the frame answers") << true << "Calibration data succesfully reset";
    QTest::newRow("the frame does not") << false << "The calibration data could not be reset.";
}

void TestCalibrationScreens::resetMessage()
{
    QFETCH(bool, answered);
    CalibrationWorld world;
    world.connectFourPointFrame();
    if (!answered)
        world.script->on("fda104", {});
    IWBDevCaliWidget page;
    toolButton(&page, "btnIWBDevCaliReset9i")->click();
    QCOMPARE(world.takeWritten(), padded({"fda104"}));
    QFETCH(QString, text);
    QCOMPARE(world.boxes.texts, QStringList{text});
}

void TestCalibrationScreens::informationPages()
{
    CalibrationWorld world;
    world.connectFourPointFrame();
    world.script->on("fda300", {report("fda380")});
    world.script->on("fda301", {report(QByteArray("fda38106" "00" + QByteArray("IWB-4P").toHex()).constData())});
    const auto queries = [&] {
        int count = 0;
        for (const QByteArray& hex : world.takeWritten())
            count += hex.startsWith("fda300") ? 1 : 0;
        return count;
    };

    DeviceInfoWidget page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));
    const FrameInfoView& view = page.view();
    QCOMPARE(queries(), 1);
    QVERIFY(view.infoWidget->isVisible() && view.connectedLabel->isVisible());
    QVERIFY(!view.disconnectedWidget->isVisible());
    QCOMPARE(view.values().first(), QStringLiteral("IWB-4P"));
    QCOMPARE(view.captions.size(), 7);
    // Selected again: asked again. A readiness it knows: not.
    page.reload();
    QCOMPARE(queries(), 1);
    emit world.frame->deviceReadyChanged(true);
    QCOMPARE(queries(), 0);
    // Gone: only the disconnected view, nothing asked.
    emit world.frame->deviceReadyChanged(false);
    QVERIFY(view.disconnectedWidget->isVisible());
    QVERIFY(!view.infoWidget->isVisible());
    QCOMPARE(view.disconnectedLabel->text(), QStringLiteral("Device was disconnected"));
    QVERIFY(view.notice->isVisible());
    QVERIFY(view.notice->text().contains(QLatin1String("Plug the touch frame")));
    page.reload();
    QCOMPARE(queries(), 0);
    // Back: one query.
    emit world.frame->deviceReadyChanged(true);
    QCOMPARE(queries(), 1);
    QVERIFY(view.infoWidget->isVisible());
    // Right to left after a language change.
    qApp->setProperty(Server::kDirectionProperty, 1);
    page.retranslateUI();
    QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
    qApp->setProperty(Server::kDirectionProperty, 0);

    // The FCT frame: model and version, emptied when it stops answering.
    world.connectFctFrame();
    FrameTests::ScriptedFrame fctScript(world.frames.backend, FrameTests::kFctFramePath);
    fctScript.on("a155c1", {report(QByteArray("a1" + QByteArray("FCT-IWB82").toHex()).constData())});
    FCTDeviceInfoWidget fctPage;
    fctPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fctPage, 10000));
    QCOMPARE(fctPage.view().values(), (QStringList{"FCT-IWB82", "01AB"}));
    QVERIFY(fctPage.view().infoWidget->isVisible());
    fctScript.on("a155c1", {});
    fctPage.reload();
    QCOMPARE(fctPage.view().values(), (QStringList{"", ""}));
    emit world.fct->myDeviceConnectionChanged(false);
    QVERIFY(fctPage.view().disconnectedWidget->isVisible());
    QVERIFY(!fctPage.view().infoWidget->isVisible());
}

void TestCalibrationScreens::dongleHeldBackDuringARun_data()
{
    QTest::addColumn<bool>("systemClose");
    QTest::newRow("closed by Esc") << false;
    QTest::newRow("closed by Alt+F4") << true;
}

void TestCalibrationScreens::dongleHeldBackDuringARun()
{
    QFETCH(bool, systemClose);
    CalibrationWorld world;
    MainSettingsWidget controller;
    world.connectFourPointFrame();
    emit world.frame->deviceReadyChanged(true);
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_IWBDevCali), 0);
    auto* page = qobject_cast<IWBDevCaliWidget*>(controller.page(CPT_IWBDevCali));
    QVERIFY(page);
    CalibrateWidget* screen = startOn(*page);
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen, 10000));

    const KtTests::CategoryLines lines("kt.server");
    // The dongle's answer "request failed", which the window logs when it handles it.
    QByteArray failed = QByteArray::fromHex("ba00") + QByteArray(30, '\0');
    const auto handled = [&] { return lines.lines().count(QStringLiteral("Match Pen ID Failed........")); };
    emit controller.dongle()->receiveData(reinterpret_cast<uchar*>(failed.data()), uint(failed.size()));
    QCOMPARE(handled(), 0);

    if (systemClose)
        QVERIFY(screen->close());
    else
        QTest::keyClick(screen, Qt::Key_Escape);
    QVERIFY(!page->calibrating);
    emit controller.dongle()->receiveData(reinterpret_cast<uchar*>(failed.data()), uint(failed.size()));
    QCOMPARE(handled(), 1);
}

KT_TEST(TestCalibrationScreens)
namespace {

// Targets close together on a small screen, so that the rings cross the other targets' crosses
// and the message: whatever a step leaves behind outside the part it repaints shows.
struct SmallScene
{
    SmallScene()
    {
        const QPoint places[] = {{100, 90}, {150, 90}, {100, 140}, {40, 40}};
        for (int i = 0; i < 4; ++i)
            targets[i] = {places[i].x(), places[i].y(), i == 3};
        scene.window = QRect(0, 0, 320, 200);
        scene.message = QStringLiteral("Tap and hold on the centre of the circle");
        scene.messageRect = QRect(20, 60, 280, 120);
        scene.targets = targets;
        scene.targetCount = 4;
        scene.current = 0;
    }
    // A picture of the screen filled with `colour`, which no paint leaves anywhere.
    static QImage canvas(const QColor& colour)
    {
        QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }
    CalibrationTarget targets[4];
    CalibrationScreenPainter::Scene scene;
};

void paintInto(QImage& image, CalibrationScreenPainter& painter, const CalibrationScreenPainter::Scene& scene,
               const QRect& clip = QRect())
{
    QPainter on(&image);
    if (clip.isValid())
        on.setClipRect(clip);
    painter.paint(on, scene);
}

} // namespace

void TestCalibrationScreens::ringStepsPaintWhatAFullPaintDraws()
{
    // One screen repaints only the part each animation step names, the other the whole screen;
    // through two turns of the ring (its wrap from the largest to none included), a press that
    // stops it, its release and a target moved on, both show the same pixels.
    SmallScene small;
    CalibrationScreenPainter stepped;
    CalibrationScreenPainter full;
    QImage steppedImage = SmallScene::canvas(Qt::red);
    QImage fullImage = SmallScene::canvas(Qt::blue);
    paintInto(steppedImage, stepped, small.scene);
    paintInto(fullImage, full, small.scene);
    QCOMPARE(steppedImage, fullImage);
    const auto step = [&](const QString& when) {
        const QPoint centre = CalibrationScreenPainter::centreOf(small.targets, 4, small.scene.current);
        QRect area;
        stepped.tick(centre, [&](const QRect& part) {
            area = part;
            paintInto(steppedImage, stepped, small.scene, part);
        });
        full.tick(centre, [&](const QRect&) { paintInto(fullImage, full, small.scene); });
        QVERIFY2(steppedImage == fullImage, qPrintable(when));
        QVERIFY2(area.width() < 320 && area.height() < 200, qPrintable(when + QStringLiteral(": the whole screen")));
    };
    const auto steps = [&](int count, const QString& when) {
        for (int i = 0; i < count && !QTest::currentTestFailed(); ++i)
            step(when + QString::number(i));
    };
    steps(2 * CalibrationScreenPainter::kAnimationSteps + 1, QStringLiteral("step "));
    // A press stops the ring and a release starts it again, each repainting the ring's part
    // between two steps.
    for (const bool stopped : {true, false}) {
        small.scene.animationStopped = stopped;
        const QPoint centre = CalibrationScreenPainter::centreOf(small.targets, 4, small.scene.current);
        paintInto(steppedImage, stepped, small.scene, stepped.ringArea(centre));
        paintInto(fullImage, full, small.scene);
        QVERIFY2(steppedImage == fullImage, stopped ? "pressed" : "released");
        steps(2, stopped ? QStringLiteral("held ") : QStringLiteral("going again "));
    }
    if (QTest::currentTestFailed())
        return;
    // A target taken: the screen paints itself whole (update), then steps about the next one.
    small.targets[0].done = true;
    small.scene.current = 1;
    paintInto(steppedImage, stepped, small.scene);
    paintInto(fullImage, full, small.scene);
    QCOMPARE(steppedImage, fullImage);
    steps(CalibrationScreenPainter::kAnimationSteps + 1, QStringLiteral("next target, step "));
}

void TestCalibrationScreens::changedScenePaintsAnew_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("a target taken") << 0;
    QTest::newRow("another message") << 1;
    QTest::newRow("the run finished") << 2;
    QTest::newRow("another size") << 3;
}

void TestCalibrationScreens::changedScenePaintsAnew()
{
    // What a screen keeps of its still part follows every change of it: after a change, its paint
    // is that of a screen that only ever saw the changed scene.
    QFETCH(int, change);
    SmallScene small;
    CalibrationScreenPainter kept;
    QImage keptImage = SmallScene::canvas(Qt::red);
    paintInto(keptImage, kept, small.scene);
    switch (change) {
    case 0: small.targets[1].done = true; break;
    case 1: small.scene.message = QStringLiteral("Do you want to save the calibration data?"); break;
    case 2: small.scene.finished = true; break;
    default: small.scene.window = QRect(0, 0, 300, 180); break;
    }
    paintInto(keptImage, kept, small.scene);
    CalibrationScreenPainter fresh;
    QImage freshImage = SmallScene::canvas(Qt::red);
    paintInto(freshImage, fresh, small.scene);
    QCOMPARE(keptImage.copy(small.scene.window), freshImage.copy(small.scene.window));
    QCOMPARE(kept.stillLayerDraws(), 2);
    // Unchanged, it is laid down again as it was.
    paintInto(keptImage, kept, small.scene);
    QCOMPARE(kept.stillLayerDraws(), 2);
}

#include "TestCalibrationScreens.moc"
