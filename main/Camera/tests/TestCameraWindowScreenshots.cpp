// The camera window as a person sees it, on a real X server: marks over the picture with the
// colour popup open, the window without a camera, the timer window, the save dialog and the
// screen-area frame with a selection.

#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtColorForm.h"
#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtSaveRecordingWidget.h"
#include "Camera/KtSelectScreenRect.h"
#include "Camera/tests/CameraWindowWorld.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "testsupport/ScreenShots.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtTestDialogs.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

class TestCameraWindowScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowWithMarksAndColours();
    void windowWithoutCamera();
    void timerAndSaveDialog();
    void screenArea();
};

void TestCameraWindowScreenshots::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_camera_window_screens entry takes these pictures.");
    // The program's own style sheet: the save dialog's panel and title take their colours from it.
    Startup::applyStyleSheet();
}

void TestCameraWindowScreenshots::cleanup()
{
    qApp->setStyleSheet(QString());
}

void TestCameraWindowScreenshots::windowWithMarksAndColours()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    QVERIFY(world.deliver(Qt::darkCyan, 7));
    KtCameraScene* scene = window.view()->cameraScene();
    const QList<QColor> colours{Qt::red, Qt::blue, Qt::black};
    for (int i = 0; i < colours.size(); ++i) {
        scene->setPenColor(colours.at(i));
        scene->setPenWidth(10);
        const QPointF start = window.livePicture()->mapToScene(QPointF(80, 100 + 90 * i));
        scene->beginStroke(start);
        for (int step = 1; step <= 12; ++step)
            scene->continueStroke(start + QPointF(step * 40, (step % 2) * 30));
        scene->endStroke();
    }
    world.click(121);
    shootScreenArea(window.frameGeometry(), QStringLiteral("camera_window_marks_colours.png"));
}

void TestCameraWindowScreenshots::windowWithoutCamera()
{
    CameraWindowWorld world;
    world.window->setCameraConnected(false);
    shootScreenArea(world.window->frameGeometry(), QStringLiteral("camera_window_not_connected.png"));
}

void TestCameraWindowScreenshots::timerAndSaveDialog()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    KtRecordTimeWidget timer;
    for (int i = 0; i < 83; ++i)
        timer.onUpdateTime();
    timer.move(200, 200);
    timer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timer, KtTests::kWaitMs));
    shootScreenArea(timer.frameGeometry(), QStringLiteral("camera_record_timer.png"));
    KtTests::whenShown(KtTests::isA<KtSaveRecordingWidget>(), [&](QWidget& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
        shootScreenArea(dialog.frameGeometry(), QStringLiteral("camera_save_recording.png"));
        static_cast<KtSaveRecordingWidget&>(dialog).on_cancle_slot();
    });
    timer.onCloseWindow();
}

void TestCameraWindowScreenshots::screenArea()
{
    // What lies under the frame: a lesson page with some writing.
    QWidget desk;
    desk.setWindowFlags(Qt::FramelessWindowHint);
    desk.setStyleSheet(QStringLiteral("background: rgb(236, 240, 228);"));
    auto* text = new QLabel(QStringLiteral("Volcanoes: magma, lava, ash"), &desk);
    text->setStyleSheet(QStringLiteral("color: rgb(30, 60, 120); font: bold 28px \"Arial\";"));
    text->move(240, 280);
    desk.setGeometry(QGuiApplication::primaryScreen()->geometry());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk, KtTests::kWaitMs));
    const QRect area(100, 50, 800, 550);
    QVERIFY(KtTests::windowsSettled());
    QImage shot = Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shot.isNull());

    KtSelectScreenRect frame;
    frame.onStartSelectRect();
    QVERIFY(QTest::qWaitForWindowExposed(&frame, KtTests::kWaitMs));
    sendWidgetMouse(&frame, QEvent::MouseButtonPress, QPoint(200, 150));
    sendWidgetMouse(&frame, QEvent::MouseMove, QPoint(700, 500));
    QCOMPARE(frame.state(), 1);
    // A bare X server has no compositor, so the frame's see-through parts would come out black in
    // a grab: the frame's own picture is laid over what is under it, as a desktop shows it.
    QPainter painter(&shot);
    painter.drawPixmap(QPoint(0, 0), frame.grab(area));
    painter.end();
    Platform::saveScreenshot(shot, QStringLiteral("camera_screen_area_selecting.png"));
}

KT_TEST(TestCameraWindowScreenshots)
#include "TestCameraWindowScreenshots.moc"
