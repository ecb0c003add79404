// Pictures of the shapes for a person to look at, taken from the screen of a real X server (the
// test_shape_screens_xvfb entry starts Xvfb at 1920 x 1080): a page with every kind dragged through
// the mode service, filled and unfilled, with arcs and angles; and strokes beside the figures that
// recognition made of them, with the message over a scribble.

#include "KtTestRegistry.h"
#include "KtTestStrokes.h"
#include "KtTestViewInput.h"

#include "pen/DrawingStateMgr.h"
#include "testsupport/ScreenShots.h"
#include "testsupport/SlideServiceFixtures.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "platform/Folders.h"

#include <QGuiApplication>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Q_CANVAS_ENUM;

// Both picture tests skip unless Qt runs on the xcb platform. The one check on the content is that
// the message is visible; otherwise a pass means that the pictures were taken, not that the shapes
// in them are right.
class TestShapeScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKind();
    void recognisedStrokes();

private:
    // Lives as long as the test object. It is declared before m_folders and so destroyed after it,
    // which keeps the directory in place while the override still points into it.
    QTemporaryDir m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
};

namespace {

// The stroke as it was drawn, as ink on the page.
void inkOf(Slide* page, const KtTestStrokes::Stroke& points, const QPointF& offset)
{
    QList<QLineF> lines;
    // Starts at the second point and joins it to the one before: four points give three segments,
    // and an empty or one-point stroke gives none. The unsigned index never goes below zero.
    for (size_t i = 1; i < points.size(); ++i)
        lines.append(QLineF(points[i - 1] + offset, points[i] + offset));
    auto* ink = new InkElement;
    ink->addStrokeSegments(lines, QColor(90, 90, 90), 3);
    page->add(ink, false);
}

void label(Slide* page, const QString& text, const QPointF& at)
{
    auto* caption = new TextElement;
    caption->setPlainText(text);
    QFont font(QStringLiteral("Arial"));
    // A size in pixels, not points, keeps the captions equally large whatever resolution the X
    // server reports, so they fit the fixed cells.
    font.setPixelSize(16);
    caption->setFont(font);
    caption->setPos(at);
    page->add(caption, false);
}

// The main window at the screen's top-left, its board 1600 x 860; false when it did not show.
bool shown(SlideWorld& w)
{
    // Sizes are set before the window is shown, so the first exposure already has the layout the
    // pictures use. 1600 x 900 fits inside the 1920 x 1080 screen, so nothing is cut off.
    w.window->setGeometry(0, 0, 1600, 900);
    w.board()->resize(1600, 860);
    w.window->show();
    return QTest::qWaitForWindowExposed(w.window.get(), KtTests::kWaitMs);
}

// The page point at the top-left of the board's view.
QPointF shownOrigin(Board* board)
{
    // The page's own zero point need not lie in the corner of the view. Callers add this point to
    // their offsets, so that the layout starts where the picture starts.
    return board->mapToScene(QPoint(0, 0));
}

void shootBoard(SlideWorld& w, const QString& name)
{
    // Lets pending paint events run first; the picture comes from the screen, so whatever has not
    // been painted yet would be absent from it.
    QApplication::processEvents();
    Board* board = w.board();
    // The area is given in screen coordinates, hence mapToGlobal. Another window lying over the
    // board is in the picture too, which recognisedStrokes() uses for its message.
    shootScreenArea(QRect(board->mapToGlobal(QPoint(0, 0)), board->size()), name);
}

} // namespace

void TestShapeScreenshots::initTestCase()
{
    // Set once for both tests, before any SlideWorld is built.
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir.filePath("data"));
}

void TestShapeScreenshots::everyKind()
{
    // QSKIP returns from the function, so on other platforms no window is made.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_shape_screens_xvfb entry takes these pictures.");
    SlideWorld w;
    QVERIFY(shown(w));
    ModeService& m = *w.modes;
    // "none" is a valid colour with alpha 0, so it goes through the setters like any other fill
    // but shows nothing.
    const QColor line(30, 60, 160), fill(250, 200, 60), none(255, 255, 255, 0);
    using Draw = std::function<void()>;
    // The entries are only stored here and run in the loop below. They capture m and the colours
    // by reference, which holds because the list does not outlive this function.
    const QList<QPair<QString, Draw>> kinds = {
        {"line", [&] { m.onLine(line, 4, SceneDisplay_Main); }},
        {"dotted", [&] { m.onDottedLine(line, 4, SceneDisplay_Main); }},
        {"dash-dot", [&] { m.onDashDotLine(line, 4, SceneDisplay_Main); }},
        {"arrow", [&] { m.onArrowLine(line, 4, SceneDisplay_Main); }},
        {"start arrow", [&] { m.onStartArrowLine(line, 4, SceneDisplay_Main); }},
        {"double arrow", [&] { m.onDoubleArrowLine(line, 4, SceneDisplay_Main); }},
        {"dotted double", [&] { m.onDottedDoubleArrowLine(line, 4, SceneDisplay_Main); }},
        {"wavy line", [&] { m.onWavyLine(line, 4, SceneDisplay_Main); }},
        {"arc line", [&] { m.onArcLine(line, 4, SceneDisplay_Main); }},
        {"circle", [&] { m.onCircle(line, 4, fill, SceneDisplay_Main); }},
        {"ellipse", [&] { m.onEllipse(line, 4, none, SceneDisplay_Main); }},
        {"square", [&] { m.onSquare(line, 4, fill, SceneDisplay_Main); }},
        {"trapezoid", [&] { m.onTrapezoid(line, 4, none, SceneDisplay_Main); }},
        {"parallelogram", [&] { m.onParallelogram(line, 4, fill, SceneDisplay_Main); }},
        {"triangle (fill kept)", [&] { m.onIsoscelesTriangle(line, 4, none, SceneDisplay_Main); }},
        {"pentagon", [&] { m.onPentagon(line, 4, none, SceneDisplay_Main); }},
        {"hexagon", [&] { m.onHexagon(line, 4, none, SceneDisplay_Main); }},
        {"octagon", [&] { m.onOctagon(line, 4, none, SceneDisplay_Main); }},
        {"star", [&] { m.onStar(line, 4, fill, SceneDisplay_Main); }},
        {"cube", [&] { m.onCube(line, 3, none, SceneDisplay_Main); }},
        {"cone", [&] { m.onCone(line, 3, none, SceneDisplay_Main); }},
        {"cylinder", [&] { m.onCylinder(line, 3, none, SceneDisplay_Main); }},
        {"diamond", [&] { m.onDiamond(line, 3, none, SceneDisplay_Main); }},
        {"dihedron", [&] { m.onDihedron(line, 3, none, SceneDisplay_Main); }},
        {"hemisphere", [&] { m.onHemisphere(line, 3, none, SceneDisplay_Main); }},
        {"triangular pyramid", [&] { m.onTriangularPyramid(line, 3, none, SceneDisplay_Main); }},
        {"sphere", [&] { m.onSphere(line, 3, fill, SceneDisplay_Main); }},
    };
    // Seven to a row, each in a cell of 175 x 140 pixels of the page, from the top-left in view.
    const QPointF origin = shownOrigin(w.board());
    for (int i = 0; i < kinds.size(); ++i) {
        // The remainder gives the column and the integer quotient the row. The circle is entry 9:
        // column 2, row 1, so its cell starts at (370, 160) from the origin. The 27 kinds fill
        // three rows and six cells of a fourth.
        const QPointF cell = origin + QPointF(20 + (i % 7) * 175, 20 + (i / 7) * 140);
        // Repeated in the loop because setters that take a fill overwrite the held one. Set once
        // before it, the triangle would show the yellow of the parallelogram drawn just before.
        m.setFigureFillColor(QColor(120, 200, 240), SceneDisplay_Main);  // held for the setters without one
        kinds[i].second();
        // The drag covers 130 x 90 of the cell, and the caption starts 4 below its end.
        dragOnView(w.board(), cell + QPointF(10, 10), cell + QPointF(140, 100));
        label(w.page, kinds[i].first, cell + QPointF(10, 104));
    }
    // The teaching tools' arcs and angles.
    const QList<std::tuple<QString, double, double>> arcs = {
        {"arc 720", 30, 720}, {"arc -90", 0, -90}, {"arc 0", 90, 0}};
    // The column at x = 1320 is clear of the grid, which ends at 20 + 7 * 175 = 1245. The three
    // entries cover a sweep beyond a full turn, a negative one and an empty one.
    for (int i = 0; i < arcs.size(); ++i) {
        const QPointF centre = origin + QPointF(1320, 90 + i * 140);
        auto* arc = new ArcFigureElement(50, std::get<1>(arcs[i]), std::get<2>(arcs[i]), 4);
        // The two corners put a box of 100 x 100 around the centre; the caption at 52 below the
        // centre clears it by 2.
        arc->setTopLeftPoint(centre - QPointF(50, 50));
        arc->setBottomRightPoint(centre + QPointF(50, 50));
        arc->setForeground(QColor(200, 40, 40));
        w.page->add(arc, false);
        label(w.page, std::get<0>(arcs[i]), centre + QPointF(-30, 52));
    }
    const QList<std::tuple<QString, double, double>> angles = {
        {"angle from 355", 355, 40}, {"angle from 720", 720, 90}, {"angle of 0", 30, 0}};
    // The vertices stand at x = 40, 340 and 640, below the last row of shapes. The first angle
    // passes the full turn (355 + 40 = 395), the second starts beyond one, and the third has no
    // opening.
    for (int i = 0; i < angles.size(); ++i) {
        const QPointF vertex = origin + QPointF(40 + i * 300, 720);
        auto* angle = new AngleFigureElement(vertex, 120, std::get<1>(angles[i]), std::get<2>(angles[i]), true);
        angle->setForeground(QColor(40, 140, 40));
        angle->setStrokeWidth(3);
        w.page->add(angle, false);
        label(w.page, std::get<0>(angles[i]), vertex + QPointF(0, 10));
    }
    shootBoard(w, QStringLiteral("shapes_every_kind.png"));
}

void TestShapeScreenshots::recognisedStrokes()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_shape_screens_xvfb entry takes these pictures.");
    SlideWorld w;
    QVERIFY(shown(w));
    // This state belongs to a shared instance and outlives the test's SlideWorld, so the last line
    // of the test puts a default one back. Its colours differ from the black pen passed to
    // onShapeRecognition below, which tells a figure from a plain stroke.
    DrawingStateMgr::instance()->normal().shapePen = QPen(QColor(30, 60, 160), 4);
    DrawingStateMgr::instance()->normal().shapeFillColor = QColor(250, 220, 120);
    w.modes->onShapeRecognition(Qt::black, 3, Qt::transparent, SceneDisplay_Main);
    using namespace KtTestStrokes;
    // Each stroke drawn on the left half of its cell; its figure is shifted beside its ink.
    const QPointF beside(150, 0);
    const QList<QPair<QString, Stroke>> strokes = {
        {"circle", ellipse(QPointF(80, 100), 60, 60)},
        {"ellipse", ellipse(QPointF(390, 100), 70, 40)},
        {"rectangle", through({{630, 50}, {760, 50}, {760, 150}, {630, 150}}, true)},
        {"triangle", through({{80, 250}, {140, 360}, {20, 360}}, true)},
        {"pentagon", regularPolygon(QPointF(390, 310), 60, 5)},
        {"line", through({{630, 360}, {760, 250}}, false)},
        {"arrow", arrow(QPointF(20, 480), QPointF(140, 440))},
    };
    const QPointF origin = shownOrigin(w.board()) + QPointF(40, 40);
    for (const auto& [name, points] : strokes) {
        // Two copies of the same stroke: "drawn" goes onto the page as ink, "shifted" is played
        // through the view, where recognition can turn it into a figure.
        KtTestStrokes::Stroke drawn, shifted;
        for (const QPointF& p : points) {
            drawn.push_back(p + origin);
            shifted.push_back(p + origin + beside);
        }
        strokeOnView(w.board(), shifted);
        // The points already contain the origin, so no further offset is given; adding it again
        // would move the ink away from its figure.
        inkOf(w.page, drawn, QPointF());
        const QRectF box = QPolygonF(QVector<QPointF>(drawn.begin(), drawn.end())).boundingRect();
        label(w.page, name, box.bottomLeft() + QPointF(0, 6));
    }
    // The scribble stays on the page as ink, to show the message over it.
    const Stroke scribbled = scribble(QRectF(origin + QPointF(420, 420), QSizeF(300, 150)));
    inkOf(w.page, scribbled, QPointF());
    strokeOnView(w.board(), scribbled);
    // Checked before the picture is taken, since a picture without the message would miss its
    // purpose.
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    shootBoard(w, QStringLiteral("shapes_recognised.png"));
    // The box is a shared instance as well, so it is hidden here and does not stay over the
    // windows of later tests.
    KtTimeMsgBox::instance()->hide();
    DrawingStateMgr::instance()->normal() = DrawingState();
}

KT_TEST(TestShapeScreenshots)
#include "TestShapeScreenshots.moc"
