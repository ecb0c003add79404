// The camera window's parts as a person sees them, on a real X server: the colour, zoom and
// eraser popups; the curtain frozen over a live frame with its handle at the edge; and strokes
// over a camera picture, partly erased.

#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtClearPanel.h"
#include "Camera/KtColorForm.h"
#include "Camera/KtPixmapWidget.h"
#include "Camera/KtResizeWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/KtZoomForm.h"
#include "Camera/tests/CameraParts.h"

#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "testsupport/ScreenShots.h"

#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <tuple>

// Builds three small scenes from the real widgets, brings each into a telling state and saves a
// picture of its area of the screen. It compares no pictures: the checks inside only make sure
// that a window is exposed, a camera is open and a frame is taken before the picture is shot. Each
// scene has its own LiveCameraWorld, declared first so that it outlives the widgets using its
// design screen and fake sources.
class TestCameraPartsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void popups();
    void curtainWithHandle();
    void strokesPartlyErased();
};

// Qt Test calls this before each test function, and a skip here keeps that function from running.
void TestCameraPartsScreenshots::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_camera_parts_screens entry takes these pictures.");
}

void TestCameraPartsScreenshots::popups()
{
    LiveCameraWorld world;
    QWidget window;
    window.setStyleSheet(QStringLiteral("background:#202020;"));
    window.setGeometry(100, 100, 760, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KtColorForm colours(&window);
    KtZoomForm zoom(&window);
    KtClearPanel eraser(&window);
    colours.setCurrentColor(Qt::red);
    // One step away from 1, since the reset button is hidden while the zoom is 1.
    zoom.onZoomIn();
    // The popups are placed in screen coordinates, so the window's origin is read once the window
    // is exposed and added to each position.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    int x = 30;
    using Placed = std::tuple<KtFadesWidget*, int, int>;
    const std::initializer_list<Placed> placed{
        Placed{&colours, KtColorForm::kDesignWidth, KtColorForm::kDesignHeight},
        Placed{&zoom, KtZoomForm::kDesignWidth, KtZoomForm::kDesignHeight},
        Placed{&eraser, KtClearPanel::kDesignWidth, KtClearPanel::kDesignHeight}};
    for (const auto& [popup, w, h] : placed) {
        popup->setOriSize(w, h, 1);
        popup->setOriPos(origin.x() + x, origin.y() + 40);
        popup->showExpan();
        popup->raise();
        popup->show();
        // The first popup starts 30 pixels in, and each next one 40 pixels after the end of the
        // one before.
        x += w + 40;
    }
    shootScreenArea(window.frameGeometry(), QStringLiteral("camera_popups.png"));
}

void TestCameraPartsScreenshots::curtainWithHandle()
{
    LiveCameraWorld world;
    QWidget window;
    window.setStyleSheet(QStringLiteral("background:black;"));
    window.setGeometry(100, 100, 800, 450);
    // The window is the parent and deletes the view.
    KtViewWidget* view = new KtViewWidget(QStringLiteral("800x450"), &window);
    view->setGeometry(0, 0, 800, 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->openCamera(0, QString());
    // The source to deliver to is there once the camera is open, so the frames have to wait for
    // this.
    QTRY_COMPARE(view->grabberState(), 0);
    QVERIFY(world.sources.last()->deliver(cameraFrame(QSize(800, 450), QColor(40, 90, 160), 1)));
    // Has to come between the two frames: the curtain freezes the blue frame 1, and the brown
    // frame 2 then goes on beneath it, so the picture shows both.
    view->showCurtain(true);
    QVERIFY(world.sources.last()->deliver(cameraFrame(QSize(800, 450), QColor(170, 110, 40), 2)));
    // A size of the kind the handle's addSize signal carries: 120 wider, height unchanged.
    view->onAddSize(QSize(120, 0));
    KtResizeWidget handle(QPixmap(QStringLiteral(":/svg/images/svg/camera/tabs_r.png")), 800, &window);
    handle.resize(28, 82);
    // Reads the curtain's width after it has grown. The handle's right edge meets the curtain's,
    // and 225 - 41 centres its 82 pixels in the height of 450.
    handle.move(view->curtain()->width() - 28, 225 - 41);
    handle.show();
    handle.raise();
    shootScreenArea(window.frameGeometry(), QStringLiteral("camera_curtain_and_handle.png"));
}

void TestCameraPartsScreenshots::strokesPartlyErased()
{
    LiveCameraWorld world;
    KtCameraView view;
    view.setGeometry(100, 100, 800, 450);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.cameraScene()->addTopItem(new QGraphicsPixmapItem(QPixmap::fromImage(cameraFrame(QSize(800, 450), QColor(60, 110, 70), 3))));
    view.setPenWidth(10);
    const QList<QColor> colours{Qt::black, Qt::red, Qt::green, Qt::blue};
    // Four waves of 41 points each, around y 90, 180, 270 and 360 and swinging 30 either way, so
    // they never touch one another.
    for (int i = 0; i < colours.size(); ++i) {
        view.setPenColor(colours.at(i));
        std::vector<QPointF> wave;
        for (int x = 80; x <= 720; x += 16)
            wave.emplace_back(x, 90 + i * 90 + 30 * std::sin(x / 50.0));
        strokeOnView(&view, wave);
    }
    // A stroke of a single point, in the blue left over from the last wave.
    strokeOnView(&view, {QPointF(650, 60)});
    view.setToolMode(KtCameraView::PixelEraser);
    // Goes from above the first wave to below the last, so it cuts all four.
    dragOnView(&view, QPointF(300, 40), QPointF(420, 420), 12);
    // Cuts the red wave alone: at x 560 it passes at about y 151, while the black one is at about
    // 61 and the green one at about 241.
    dragOnView(&view, QPointF(560, 100), QPointF(560, 200), 4);
    shootScreenArea(view.frameGeometry(), QStringLiteral("camera_strokes_partly_erased.png"));
}

KT_TEST(TestCameraPartsScreenshots)
#include "TestCameraPartsScreenshots.moc"
