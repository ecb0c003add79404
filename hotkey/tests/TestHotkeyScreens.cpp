// The hotkey-zone calibration on a real X server: Escape typed through XTest closes the screen
// without saving, and pictures for a person to look at of the hotkey page, the screen with its
// guide and at its question, the FCT hotkey page and the virtual mouse page with log lines.

#include "FrameTestWorld.h"
#include "ServerWindowWorld.h"

#include "hotkey/InputSimulator.h"
#include "hotkey/gui/FCTIWBHotkeySettingsWidget.h"
#include "hotkey/gui/HotkeyCalWidget.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/MyHotkeyGuideWidget.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "KtTestWaits.h"
#include "platform/ScreenshotFolder.h"

#include "ToolScreen.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

void savePicture(QWidget& widget, const QString& name)
{
    QVERIFY(QTest::qWaitForWindowExposed(&widget, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    const QImage picture = widget.grab().toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, name);
}

// A page alone on the screen, its picture, and hidden again.
void savePagePicture(QWidget& page, const QString& name)
{
    page.move(100, 100);
    page.show();
    savePicture(page, name);
    page.hide();
}

STPOINTC at(int x, int y)
{
    STPOINTC point;
    point.x = quint16(x);
    point.y = quint16(y);
    return point;
}

// Holds corners until the screen has taken `corners` of them.
bool takeCorners(HotkeyCalWidget& screen, int corners)
{
    for (int i = 0; i < corners; ++i) {
        const int stage = screen.stage();
        emit VrIWBCoordReceiver4Points::instance()->recvHotKeyCalPoint(HOTKEY_PRESS, at(1000 + i, 2000 + i));
        if (!QTest::qWaitFor([&] { return screen.stage() != stage || screen.isFinished(); }, KtTests::kWaitMs))
            return false;
        emit VrIWBCoordReceiver4Points::instance()->recvHotKeyCalPoint(HOTKEY_RELEASE, at(1000 + i, 2000 + i));
    }
    return true;
}

} // namespace

class TestHotkeyScreens : public QObject
{
    Q_OBJECT

private slots:
    void escapeClosesWithoutSaving();
    void pictures();
};

void TestHotkeyScreens::escapeClosesWithoutSaving()
{
    const ServerWindowWorld world;
    const FrameTests::FrameHidWorld frames;
    HotkeyCalWidget screen(-1, 12, 10);
    QSignalSpy exits(&screen, &HotkeyCalWidget::exitEvent);
    screen.startCalibration();
    screen.showFullScreen();
    screen.setBoardVersion(0);
    QVERIFY(QTest::qWaitForWindowExposed(&screen, KtTests::kWaitMs));
    screen.activateWindow();
    QTRY_VERIFY(screen.isActiveWindow());
    QCOMPARE(sendKeyCombination(0, Qt::Key_Escape), 2);
    QTRY_VERIFY(!screen.isVisible());
    QVERIFY(!screen.accepted());
    QCOMPARE(exits.count(), 1);
}

void TestHotkeyScreens::pictures()
{
    ServerWindowWorld world;
    const FrameTests::FrameHidWorld frames;
    world.installEnglish();

    IWBHotkeySettingsWidget hotkeyPage;
    hotkeyPage.retranslateUI();
    savePagePicture(hotkeyPage, QStringLiteral("hotkey_page.png"));

    HotkeyCalWidget screen(-1, 12, 10);
    screen.setHoldTimeForTests(100);
    screen.startCalibration();
    screen.retranslateUI();
    screen.showFullScreen();
    screen.setBoardVersion(0);
    // Also without a window manager the screen covers the primary screen, its guide inside.
    QTRY_COMPARE(screen.geometry(), ToolScreen::primaryGeometry());
    QVERIFY(screen.rect().contains(screen.guide()->geometry()));
    savePicture(screen, QStringLiteral("hotkey_calibration_normal_step1.png"));
    screen.handle_cancel();
    screen.startCalibration();
    screen.showFullScreen();
    screen.setBoardVersion(1);
    QVERIFY(takeCorners(screen, 2));
    QCOMPARE(screen.guide()->arrowStep, 3);
    savePicture(screen, QStringLiteral("hotkey_calibration_three_sides_step3.png"));
    QVERIFY(takeCorners(screen, 2));
    QVERIFY(screen.isFinished());
    savePicture(screen, QStringLiteral("hotkey_calibration_question.png"));
    screen.handle_cancel();

    FCTIWBHotkeySettingsWidget fctPage;
    fctPage.retranslateUI();
    savePagePicture(fctPage, QStringLiteral("fct_hotkey_page.png"));

    IWBVirtualMouseWidget mousePage;
    mousePage.handleMyDeviceConnectionChanged(true);
    mousePage.appendText(QStringLiteral("1: Id-5, (16384; 16384)[(960,540)], Down (5 )"));
    mousePage.appendText(QStringLiteral("1: Id-5, w:32, h:48"));
    mousePage.appendText(QStringLiteral("2: Id-5, (16384; 16384)[(960,540)], Up ()"));
    // In the settings window the page gets the width of its stack; alone, as wide as its rows need.
    mousePage.resize(mousePage.size().expandedTo(mousePage.layout()->minimumSize()));
    savePagePicture(mousePage, QStringLiteral("virtual_mouse_page.png"));
}

KT_TEST(TestHotkeyScreens)
#include "TestHotkeyScreens.moc"
