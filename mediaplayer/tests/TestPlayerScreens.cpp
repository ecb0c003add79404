// The player as a person sees it on a real X server: playing the bars, full screen with its bar
// over the video, and the usage box. The pictures go to the screenshot folder.
#include "PlayerWorld.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "MyVideoPlayerToolbar.h"
#include "PlayerStartup.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

namespace {

QImage grabScreen(const QRect& area)
{
    return Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the bars show in that area of the screen.
bool barsOnScreen(const QRect& area)
{
    return QTest::qWaitFor([&area] { return KtTests::showsBarsAmongOthers(grabScreen(area)); }, PlayerTests::kMediaWaitMs);
}

} // namespace

class TestPlayerScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playingAndFullScreen();
    void usageBox();
};

void TestPlayerScreens::initTestCase()
{
    QVERIFY2(!PlayerTests::barsClip().isEmpty(), qPrintable(PlayerTests::clipProblem()));
}

void TestPlayerScreens::playingAndFullScreen()
{
    PlayerTests::PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    window.openMedia(PlayerTests::barsClip(), true);
    window.move(40, 40);
    window.resize(640, 480 + window.toolbar()->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(window.controller().playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
    // Some way in, with the time shown.
    QTRY_VERIFY2_WITH_TIMEOUT(window.controller().reportedPosition() >= 2000,
                              qPrintable(window.toolbar()->timeLabel()->text()), PlayerTests::kMediaWaitMs);
    QVERIFY(KtTests::windowsSettled());
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY(barsOnScreen(area));
    Platform::saveScreenshot(grabScreen(area), QStringLiteral("mediaplayer_playing.png"));

    QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(window.isFullScreen());
    // The window manager makes a full-screen window as large as the screen; the test's X server
    // has none, so the test does its part.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(screen);
    QTRY_COMPARE(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), screen);
    QVERIFY(window.toolbar()->isVisible());
    QVERIFY(KtTests::windowsSettled());
    QVERIFY(barsOnScreen(screen));
    Platform::saveScreenshot(grabScreen(screen), QStringLiteral("mediaplayer_full_screen.png"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
}

void TestPlayerScreens::usageBox()
{
    bool shot = false;
    KtTests::whenShown(KtTests::isA<QMessageBox>(), [&shot](QWidget& box) {
        // Shown now; its paint reaches the screen once the windows have settled.
        QTimer::singleShot(0, &box, [&shot, &box] {
            if (KtTests::windowsSettled()) {
                const QRect area(box.mapToGlobal(QPoint(0, 0)), box.size());
                Platform::saveScreenshot(grabScreen(area.adjusted(-10, -10, 10, 10)),
                                         QStringLiteral("mediaplayer_usage_box.png"));
                shot = true;
            }
            static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        });
    });
    PlayerStartup::showUsage();
    QVERIFY(shot);
}

KT_TEST(TestPlayerScreens)
#include "TestPlayerScreens.moc"
