// Pictures for a person to look at, taken from the screen of a real X server (test_uikit_xvfb):
// the start-up splash, the capture popup with the rectangle capture over a desktop, and the
// recovery prompt over three left-over documents.
#include "core/ProgramFlags.h"
#include "service/FileService.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "mainwindow/KtRecoverDocumentWidget.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtSplashScreen.h"
#include "KtSvgTransformPng.h"

#include "utils/tests/DesignScreen.h"
#include "testsupport/CoreFixtures.h"
#include "KitTestHelpers.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "platform/Folders.h"
#include "platform/ScreenGrab.h"
#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace KitTest;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void shoot(const QRect& area, const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}

// A desktop for the captures to show: a window with a lesson's worth of colour and text.
class Desktop : public QWidget
{
public:
    Desktop() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(64, 120, 196));
        sky.setColorAt(1, QColor(120, 190, 160));
        painter.fillRect(rect(), sky);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Arial"), 40, QFont::Bold));
        painter.drawText(QRect(0, 80, width(), 100), Qt::AlignCenter, QStringLiteral("Fractions: 3/4 + 1/8"));
        painter.setBrush(QColor(255, 200, 80));
        painter.drawPie(QRect(760, 360, 400, 400), 90 * 16, -270 * 16);
    }
};

} // namespace

class TestUiKitScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void splash();
    void capturePopupAndOverlay();
    void recoveryPrompt();
};

void TestUiKitScreenshots::init()
{
    if (!onX11())
        QSKIP("Needs a real X server: test_uikit_xvfb takes these pictures.");
}

void TestUiKitScreenshots::splash()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    QDir(dir.path()).mkpath("program/Lang");
    writeFile(dir, "program/Lang/Config.ini", "[General]\nSoftVersion=2\nstartlogo=1\n");
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    const QPixmap background = KtSvgTransformPng::instance()->toPixmap(
        QStringLiteral(":/svg/images/svg/startup/SplashScreen.svg"), QSize(630, 360));
    KtSplashScreen splash(QStringLiteral(":/svg/images/svg/startup/SplashScreen1_2.gif"),
                          QStringLiteral(":/svg/images/svg/startup/SplashScreen2.gif"), background);
    splash.showSplash();
    QVERIFY(QTest::qWaitForWindowExposed(&splash, KtTests::kWaitMs));
    shoot(splash.frameGeometry(), QStringLiteral("splash.png"));
    splash.closeSplash();
}

void TestUiKitScreenshots::capturePopupAndOverlay()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    Desktop desktop;
    desktop.setGeometry(0, 0, 1920, 1080);
    desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desktop, KtTests::kWaitMs));

    FakeApplication app;
    KtCaptureFormWidget popup(&app, 0, &desktop);
    popup.setOriSize(250, 145, KtFadesWidget::Bottom);
    popup.setOriPos(835, 700);
    popup.show();
    popup.raise();
    // The picture waits for the slide into place.
    shoot(popup.geometry().adjusted(-20, -20, 20, 20), QStringLiteral("capture_popup.png"));

    // The rectangle capture over the real screen, with a selection, its size and its menu. The
    // popup goes first, as a capture hides it before the screen is taken.
    popup.hide();
    QVERIFY(KtTests::windowsSettled());
    KtScreenCapture* overlay = popup.rectangleOverlay();
    overlay->onloadBackgroundPixmap(Platform::X11ScreenGrab().grab(QRect(0, 0, 1920, 1080)));
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay, KtTests::kWaitMs));
    press(overlay, QPoint(700, 300));
    moveHeld(overlay, QPoint(1220, 800));
    release(overlay, QPoint(1220, 800));
    moveHeld(overlay, QPoint(1100, 700), Qt::NoButton);
    overlay->update();
    shoot(QRect(0, 0, 1920, 1080), QStringLiteral("capture_overlay.png"));
    QVERIFY(overlay->menu()->isVisible());
    overlay->close();
    QVERIFY(!modalDialogOpen);
}

void TestUiKitScreenshots::recoveryPrompt()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    QTemporaryDir cache;
    QStringList folders;
    for (int i = 0; i < 3; ++i) {
        const QString folder = cache.filePath(QStringLiteral("doc%1").arg(i));
        FileService::copyDirectory(KtTests::sourceDir() + QStringLiteral("/tests/data/recovery/withPages"), folder);
        folders.append(folder);
    }
    // The second document has no thumbnail of its first page: it shows white.
    QFile::remove(cache.filePath("doc1/Slides/p1.png"));
    Desktop desktop;
    desktop.setGeometry(0, 0, 1920, 1080);
    desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desktop, KtTests::kWaitMs));

    KtRecoverDocumentWidget prompt(nullptr, folders);
    prompt.setGeometry(0, 0, 1920, 1080);
    prompt.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt, KtTests::kWaitMs));
    QCOMPARE(prompt.documentCount(), 3);
    shoot(QRect(0, 0, 1920, 1080), QStringLiteral("recovery_prompt.png"));
}

KT_TEST(TestUiKitScreenshots)
#include "TestUiKitScreenshots.moc"
