// A picture for a person to look at, taken from the screen of a real X server (test_ink_xvfb):
// a page written on with a few pens through the whole road (the toolkit's mouse events, the
// stylus source, the ink capture library, the canvas and its ink elements), a writing-brush stroke
// that the board draws itself, and one stroke still being written in the library's live ink.

#include "InkTestSupport.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/Slide.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

namespace {

void send(QWidget* target, QEvent::Type type, QPointF at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, target->mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A stroke of the points, lifted at the end or left down.
void write(QWidget* target, const QList<QPointF>& points, bool lift = true)
{
    send(target, QEvent::MouseButtonPress, points.first());
    for (const QPointF& p : points.mid(1))
        send(target, QEvent::MouseMove, p);
    if (lift)
        send(target, QEvent::MouseButtonRelease, points.last());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QList<QPointF> wave(QPointF from, double length, double height, double turns)
{
    QList<QPointF> points;
    for (double x = 0; x <= length; x += 3)
        points.append(from + QPointF(x, height * std::sin(x / length * turns * 2 * M_PI)));
    return points;
}

// A cursive loop that crosses itself: a translucent pen stays even where it does.
QList<QPointF> loop(QPointF from, double radius)
{
    QList<QPointF> points;
    for (double a = 0; a <= 4 * M_PI; a += 0.05)
        points.append(from + QPointF(a * 22 - radius * std::sin(a), -radius * (1 - std::cos(a))));
    return points;
}

} // namespace

class TestInkScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void strokesInSeveralPens();
};

void TestInkScreenshot::strokesInSeveralPens()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (test_ink_xvfb)");
    QVERIFY(useRealQuillmark());
    const DrawingState saved = DrawingStateMgr::instance()->normal();
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    c.host.window.move(0, 0);
    c.host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c.host.window, KtTests::kWaitMs));
    MultiInkCanvas* canvas = c.canvas;
    DrawingStateMgr* pens = DrawingStateMgr::instance();
    auto pen = [&](QColor colour, int width) {
        pens->setPenColorNormal(colour);
        pens->setPenWidthNormal(width, 1.0);
    };

    pen(QColor(20, 20, 20), 4);
    write(canvas, wave({60, 120}, 300, 30, 2));
    pen(QColor(220, 30, 30), 10);
    write(canvas, wave({420, 110}, 320, 45, 1.5));
    pen(QColor(30, 90, 220, 110), 26);
    write(canvas, loop({80, 380}, 70));
    pen(QColor(20, 150, 60), 6);
    write(canvas, {{470, 250}, {560, 380}, {650, 250}, {740, 380}});

    // The writing brush is the board's own: the canvas is hidden in its mode.
    c.host.board->boardState()->setWritingBrushThickness(18);
    c.host.board->boardState()->setWritingBrushColor(QColor(120, 20, 40));
    c.host.board->setMode(Q_CANVAS_ENUM::Mode_WritingBrush);
    canvas->hide();
    // Slow at first, then faster: the brush thins as the hand speeds up.
    QList<QPointF> brush;
    for (int i = 0; i <= 60; ++i) {
        const double x = 80 + i * 2 + i * i * 0.14;
        brush.append(QPointF(x, 470 + 40 * std::sin((x - 80) / 90)));
    }
    write(c.host.board->viewport(), brush);
    c.host.board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
    canvas->show();

    // Written so far: one element per stroke.
    int inks = 0;
    int brushes = 0;
    for (IElement* e : c.host.slide->elements()) {
        inks += dynamic_cast<InkElement*>(e) != nullptr;
        brushes += dynamic_cast<MaoBiGraphicsElement*>(e) != nullptr;
    }
    QCOMPARE(inks, 4);
    QCOMPARE(brushes, 1);

    // Still being written: the library's live ink.
    pen(QColor(150, 40, 200), 8);
    write(canvas, wave({420, 560}, 300, 20, 3), false);
    QVERIFY(KtTests::windowsSettled());
    const QRect area(c.host.window.mapToGlobal(QPoint()), c.host.window.size());
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    Platform::saveScreenshot(shot, QStringLiteral("ink_strokes.png"));
    send(canvas, QEvent::MouseButtonRelease, QPointF(720, 560));
    QCoreApplication::processEvents();
    DrawingStateMgr::instance()->normal() = saved;
}

KT_TEST(TestInkScreenshot)
#include "TestInkScreenshot.moc"
