// The board program's own instrument windows over the main window's board, offscreen: from a
// pointer event given to the window to the end of the paint it causes, over a drag of 300 steps of
// each window (a line along the ruler and along the set square, an arc from the pair of compasses'
// pencil end and from the drawing compasses, the protractor's body dragged), on a screen of
// 1920 x 1080 and of 3840 x 2160. The last line is the slowest 99th percentile over a frame
// (16.7 ms).

#include "BenchSupport.h"

#include "pen/DrawingStateMgr.h"
#include "testsupport/MainWindowFixtures.h"
#include "tools/math/KtCompassWidget.h"
#include "tools/math/KtProtractorWidget.h"
#include "tools/math/KtRulerWidget.h"
#include "tools/math/KtTriangleWidget.h"
#include "tools/math/ktcompasses.h"

#include "canvas/Board.h"

#include "ToolScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kDragSteps = 300;
constexpr int kWarmUpSteps = 10;

void send(QWidget* window, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The milliseconds from each move of a drag to the end of its paint: a hover at the first point,
// the press there, `steps` moves along `path` (0 to 1) and the release.
std::vector<double> timeDrag(QWidget* window, const std::function<QPoint(double)>& path, int* painted)
{
    Bench::PaintCounter paints;
    window->installEventFilter(&paints);
    window->show();
    QApplication::processEvents();
    send(window, QEvent::MouseMove, path(0), Qt::NoButton);
    send(window, QEvent::MouseButtonPress, path(0), Qt::LeftButton);
    QApplication::processEvents();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int step = 1; step <= kWarmUpSteps + kDragSteps; ++step) {
        const int before = paints.paints;
        clock.start();
        send(window, QEvent::MouseMove, path(double(step) / (kWarmUpSteps + kDragSteps)), Qt::LeftButton);
        for (int round = 0; round < 100 && paints.paints == before; ++round)
            QApplication::processEvents();
        if (step > kWarmUpSteps) {
            times.push_back(clock.nsecsElapsed() / 1e6);
            *painted += paints.paints > before ? 1 : 0;
        }
    }
    send(window, QEvent::MouseButtonRelease, path(1), Qt::NoButton);
    QApplication::processEvents();
    window->hide();
    window->removeEventFilter(&paints);
    return times;
}

QPoint along(const QPoint& from, const QPoint& to, double t)
{
    return from + (to - from) * t;
}

// A point turned about `centre` from `from` by `degrees` (counter-clockwise on the screen).
QPoint turned(const QPointF& centre, const QPoint& from, double degrees)
{
    QLineF arm(centre, from);
    arm.setAngle(arm.angle() + degrees);
    return arm.p2().toPoint();
}

double measure(const QString& name, const QSize& screen, QWidget* window, const std::function<QPoint(double)>& path)
{
    int painted = 0;
    std::vector<double> times = timeDrag(window, path, &painted);
    const QString prefix = QStringLiteral("%1_%2x%3").arg(name).arg(screen.width()).arg(screen.height());
    // Every step should have painted; fewer would time steps that showed nothing.
    Bench::print(prefix + QStringLiteral("_painted_steps"), painted, 0);
    Bench::print(prefix + QStringLiteral("_median_ms"), Bench::percentile(times, 0.5));
    const double p99 = Bench::percentile(times, 0.99);
    Bench::print(prefix + QStringLiteral("_p99_ms"), p99);
    return p99;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    double slowest = 0;
    for (const QSize screen : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const QRect rect(QPoint(), screen);
        ToolScreen::Override override(rect);
        MainWindowWorld world(rect);
        world.start();
        world.showAt(QRect(0, 0, screen.width(), screen.height()));
        DrawingStateMgr::instance()->normal().pen = QPen(QColor(30, 60, 160), 4);
        DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
        IApplication* application = &world.app;
        {
            KtRulerWidget ruler(application);
            const QRect bar = ruler.bodyRect();
            const QPoint from = bar.topLeft() + QPoint(20, 10);
            const QPoint to = bar.topRight() + QPoint(-20, 14);
            slowest = std::max(slowest, measure("ruler", screen, &ruler, [&](double t) { return along(from, to, t); }));
        }
        {
            KtCompassWidget compass(application, nullptr);
            const QPoint pencil = compass.alongCompass(compass.length() - 10);
            const QPointF needle = compass.needlePoint();
            slowest = std::max(slowest, measure("compass", screen, &compass,
                                                [&](double t) { return turned(needle, pencil, 300 * t); }));
        }
        {
            KtTriangleWidget square(application);
            const QPoint corner = square.topLeft();
            const QPoint from = corner + QPoint(40, 20);
            const QPoint to = corner + QPoint(square.horizontalLeg() / 2, 20);
            slowest = std::max(slowest, measure("set_square", screen, &square, [&](double t) { return along(from, to, t); }));
        }
        {
            KtProtractorWidget protractor(application);
            const QPoint from = protractor.centre() - QPoint(0, 100);
            slowest = std::max(slowest, measure("protractor", screen, &protractor,
                                                [&](double t) { return along(from, from + QPoint(600, 150), t); }));
        }
        {
            KtCompasses compasses(application, false);
            // Opened to 300 pixels first, then turned from the pencil end.
            const QPolygonF spread = compasses.spreadZone();
            const QPoint grip = (spread[0] + (spread[1] - spread[0]) * 0.6 + (spread[3] - spread[0]) * 0.5).toPoint();
            send(&compasses, QEvent::MouseButtonPress, grip, Qt::LeftButton);
            send(&compasses, QEvent::MouseMove, grip + QPoint(300, 0), Qt::LeftButton);
            send(&compasses, QEvent::MouseButtonRelease, grip + QPoint(300, 0), Qt::NoButton);
            const QPolygonF draw = compasses.drawZone();
            const QPoint pencil = (draw[0] + (draw[1] - draw[0]) * 0.5 + (draw[3] - draw[0]) * 0.5).toPoint();
            const QPointF needle = compasses.centre();
            slowest = std::max(slowest, measure("drawing_compasses", screen, &compasses,
                                                [&](double t) { return turned(needle, pencil, 300 * t); }));
        }
    }
    Bench::print(QStringLiteral("ratio"), slowest / Bench::kFrameMs, 3);
    return 0;
}
