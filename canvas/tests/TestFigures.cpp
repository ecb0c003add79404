// The figure kinds: arcs and angles drawn for every span and start the teaching tools give them,
// live changes of a figure that is on a page while it is drawn, the box kinds' corner setters,
// regular polygons and copies of every kind.

#include "KtTestRegistry.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/BoxFigureElement.h"
#include "canvas/ConeFigureElement.h"
#include "canvas/CylinderFigureElement.h"
#include "canvas/DiamondFigureElement.h"
#include "canvas/DihedronFigureElement.h"
#include "canvas/HemisphereFigureElement.h"
#include "canvas/IsoscelesTriangleFigureElement.h"
#include "canvas/ParallelogramFigureElement.h"
#include "canvas/SphereFigureElement.h"
#include "canvas/StarFigureElement.h"
#include "canvas/TrapezoidFigureElement.h"
#include "canvas/TriangularPyramidFigureElement.h"
#include "canvas/CubeFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "canvas/WaveLineFigureElement.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <typeinfo>

// Checks figures in two ways: by painting them off-screen and probing pixels, and by reading back
// their geometry. For the painted cases a figure is put in a scene or slide, picture() renders it
// at one pixel per scene unit, and paintedNear() looks around points that onCircle() computes from
// kCentre and kRadius. The remaining cases compare boxes, vertices, lines and copies without
// rendering. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row. Each case builds its own figures, so the cases share only constants and can run in
// any order.
class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void arcSpans_data();
    void arcSpans();
    void arcFollowsItsSpanOnThePage();
    void angleLegs_data();
    void angleLegs();
    void boxKindsFollowTheirCorners();
    void regularPolygons_data();
    void regularPolygons();
    void lineFollowsSetLineOnThePage();
    void copiesOfEveryKind();
};

namespace {

// Compared for equality with QImage::pixel(), which reports an RGB32 pixel with full alpha, as
// qRgb() does. Even a faintly tinted pixel therefore counts as painted.
constexpr QRgb kPaper = qRgb(255, 255, 255);

// The scene from (0, 0) to (size, size) as painted.
QImage picture(QGraphicsScene& scene, int size = 240)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    // Both rectangles are given so that a scene point and its pixel have the same coordinates.
    // Without them the scene's own rectangle would be fitted into the image, and the probes would
    // look in the wrong places.
    scene.render(&painter, QRectF(0, 0, size, size), QRectF(0, 0, size, size));
    return image;
}

// Something is painted within two pixels of p.
bool paintedNear(const QImage& image, const QPointF& p)
{
    // Probes a block of 5 by 5 pixels, which absorbs the rounding of p and a line that runs
    // slightly beside it.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p.toPoint() + QPoint(dx, dy);
            // The bounds check keeps pixel() from being called outside the image. A point wholly
            // outside therefore counts as unpainted, so a test for emptiness means something only
            // for points inside the picture.
            if (image.rect().contains(q) && image.pixel(q) != kPaper)
                return true;
        }
    return false;
}

// The point at degrees (counter-clockwise on the screen) and distance from centre.
QPointF onCircle(const QPointF& centre, double degrees, double distance)
{
    // The sine is negated because y grows downwards in a scene. With centre (120, 120) and
    // distance 80, 90 degrees gives (120, 40), above the centre, and -90 gives (120, 200), below
    // it.
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(a), -std::sin(a)) * distance;
}

// The middle of the default 240 pixel picture. A circle of radius 80 spans 40 to 200, which leaves
// 40 pixels on each side for pens and probes.
const QPointF kCentre(120, 120);
constexpr double kRadius = 80;

// Builds an arc in the box from (40, 40) to (200, 200), so that the circle fills the box and its
// middle is kCentre. The caller owns the result until it hands it to a scene, a slide or a smart
// pointer. The black pen makes it stand out from kPaper.
ArcFigureElement* newArc(double start, double span)
{
    auto* arc = new ArcFigureElement(kRadius, start, span, 4);
    arc->setTopLeftPoint(kCentre - QPointF(kRadius, kRadius));
    arc->setBottomRightPoint(kCentre + QPointF(kRadius, kRadius));
    arc->setForeground(Qt::black);
    return arc;
}

} // namespace

// Each row lists angles that must carry paint and angles that must not. An empty list runs no
// checks, as in the first row, where the whole circle is drawn.
void TestFigures::arcSpans_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<QList<double>>("drawnAt");
    QTest::addColumn<QList<double>>("emptyAt");
    QTest::newRow("two turns: the whole circle") << 30.0 << 720.0 << QList<double>{0, 90, 180, 270} << QList<double>{};
    // A negative span runs clockwise from the start: from 0, at the right, through -45 to -90, at
    // the bottom.
    QTest::newRow("a quarter clockwise") << 0.0 << -90.0 << QList<double>{0, -45, -90} << QList<double>{90, 180};
    QTest::newRow("span 0: the dot at the start") << 90.0 << 0.0 << QList<double>{90} << QList<double>{0, 180, 270};
    // 450 is 360 + 90, so the arc runs from the top at 90 to the left at 180.
    QTest::newRow("unreduced start") << 450.0 << 90.0 << QList<double>{90, 135, 180} << QList<double>{0, 270};
}

void TestFigures::arcSpans()
{
    QFETCH(double, start);
    QFETCH(double, span);
    QFETCH(QList<double>, drawnAt);
    QFETCH(QList<double>, emptyAt);
    QGraphicsScene scene;
    ArcFigureElement* arc = newArc(start, span);
    // The scene takes ownership here, so the arc is freed with it even when a check below returns
    // early.
    scene.addItem(arc);
    QCOMPARE(arc->radius(), kRadius);
    QCOMPARE(arc->centre(), kCentre);
    const QImage image = picture(scene);
    for (double a : drawnAt)
        QVERIFY2(paintedNear(image, onCircle(kCentre, a, kRadius)), qPrintable(QStringLiteral("drawn at %1").arg(a)));
    for (double a : emptyAt)
        QVERIFY2(!paintedNear(image, onCircle(kCentre, a, kRadius)), qPrintable(QStringLiteral("empty at %1").arg(a)));
    // The row with the whole circle gives this check its weight: a filled circle or pie would
    // cover the centre.
    QVERIFY2(!paintedNear(image, kCentre), "an arc is never filled");
}

void TestFigures::arcFollowsItsSpanOnThePage()
{
    Slide slide;
    ArcFigureElement* arc = newArc(0, 0);
    slide.add(arc, true);  // while it is drawn: on the page, not announced
    // The control for the next check: with span 0 only the start at angle 0 is marked, so the top
    // of the circle is blank. It also shows that the slide itself paints nothing but paper there.
    QVERIFY(!paintedNear(picture(slide), onCircle(kCentre, 90, kRadius)));
    arc->setSpanAngle(180);
    QCOMPARE(arc->spanAngle(), 180.0);
    QVERIFY(paintedNear(picture(slide), onCircle(kCentre, 90, kRadius)));
    // At span 180 the arc ends at (40, 120). The bounding rectangle must have grown with the span,
    // because the scene uses it to decide what to paint and where.
    QVERIFY(arc->sceneBoundingRect().contains(onCircle(kCentre, 180, kRadius)));
    const QRectF thin = arc->sceneBoundingRect();
    arc->setStrokeWidth(20);
    // A pen reaches half its width to each side of the path, so going from 4 to 20 adds 8 all
    // round. Asking for 7 leaves one unit of slack.
    QVERIFY2(arc->sceneBoundingRect().contains(thin.adjusted(-7, -7, 7, 7)), "widened at once");
}

void TestFigures::angleLegs_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("label");
    // The second leg lies at 355 + 20 = 375, which is 15 degrees, so the span crosses zero.
    QTest::newRow("start 355") << 355.0 << 20.0 << QStringLiteral("20°");
    QTest::newRow("start 720") << 720.0 << 90.0 << QStringLiteral("90°");
    QTest::newRow("span 0") << 30.0 << 0.0 << QStringLiteral("0°");
    // The second leg lies at -10 - 45.5 = -55.5 degrees, below the right-hand side.
    QTest::newRow("clockwise") << -10.0 << -45.5 << QStringLiteral("45.5°");
}

void TestFigures::angleLegs()
{
    QFETCH(double, start);
    QFETCH(double, span);
    QGraphicsScene scene;
    auto* angle = new AngleFigureElement(kCentre, kRadius, start, span, true);
    angle->setForeground(Qt::black);
    angle->setStrokeWidth(3);
    scene.addItem(angle);
    QCOMPARE(angle->startAngle(), start);  // kept unreduced
    const QImage image = picture(scene);
    // Probes two units short of the radius, so that the point lies on the leg and not at its very
    // tip.
    QVERIFY(paintedNear(image, onCircle(kCentre, start, kRadius - 2)));
    QVERIFY(paintedNear(image, onCircle(kCentre, start + span, kRadius - 2)));
    QVERIFY2(!paintedNear(image, onCircle(kCentre, start + 180, kRadius - 2)), "no leg on the other side");
    QVERIFY(paintedNear(image, kCentre));

    // The label is drawn by the element: the same angle without it paints fewer pixels.
    QGraphicsScene bare;
    auto* unlabelled = new AngleFigureElement(kCentre, kRadius, start, span, false);
    unlabelled->setForeground(Qt::black);
    unlabelled->setStrokeWidth(3);
    bare.addItem(unlabelled);
    const QImage without = picture(bare);
    int extra = 0;
    // Counts the pixels that differ between the two pictures, each comparison adding 0 or 1.
    // Start, span, colour and stroke width must stay equal in both angles, or the count would
    // include more than the label.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            extra += image.pixel(x, y) != without.pixel(x, y);
    QVERIFY2(extra > 20, "the degree label is drawn");
    QVERIFY(angle->boundingRect().contains(unlabelled->boundingRect()));
}

void TestFigures::boxKindsFollowTheirCorners()
{
    auto cube = std::make_unique<CubeFigureElement>();
    cube->setPos(10, 20);
    cube->setTopLeftPoint(QPointF(110, 70));
    // The corner is taken as a scene point and stored relative to the position: (110, 70) - (10,
    // 20) = (100, 50).
    QCOMPARE(cube->rect().topLeft(), QPointF(100, 50));  // scene points, through the placement
    cube->setBottomRightPoint(QPointF(60, 20));            // above and left: the box turns round
    // The scene point (60, 20) is (50, 0) locally. The box between (100, 50) and (50, 0) is stored
    // normalized, with a positive width and height of 50.
    QCOMPARE(cube->rect(), QRectF(50, 0, 50, 50));
    // Contained and not equal, since the bounding rectangle may also leave room for the pen.
    QVERIFY(cube->sceneBoundingRect().contains(QRectF(60, 20, 50, 50)));

    std::unique_ptr<IElement> copy(cube->clone());
    // Only a view into copy, which keeps the ownership.
    auto* cubeCopy = dynamic_cast<CubeFigureElement*>(copy.get());
    QVERIFY2(cubeCopy, "a copy is of the same kind");
    QCOMPARE(cubeCopy->rect(), cube->rect());
    QCOMPARE(cubeCopy->figureType(), int(Q_CANVAS_ENUM::FigureType_Cube));
    QCOMPARE(cubeCopy->boundingRect(), cube->boundingRect());
    QVERIFY(copy->id() != cube->id());

    // A line is placed by its end points; the corner setters do not move it.
    LineFigureElement line;
    line.setLine(QPointF(0, 0), QPointF(10, 10));
    line.setTopLeftPoint(QPointF(50, 50));
    QCOMPARE(line.line(), QLineF(0, 0, 10, 10));
}

void TestFigures::regularPolygons_data()
{
    QTest::addColumn<int>("corners");
    QTest::addColumn<int>("figureType");
    QTest::newRow("pentagon") << 5 << int(Q_CANVAS_ENUM::FigureType_Pentagon);
    QTest::newRow("hexagon") << 6 << int(Q_CANVAS_ENUM::FigureType_Hexagon);
    QTest::newRow("heptagon") << 7 << int(Q_CANVAS_ENUM::FigureType_Heptagon);
    QTest::newRow("octagon") << 8 << int(Q_CANVAS_ENUM::FigureType_Octagon);
    // One corner is raised to three, which is why regularPolygons() expects qMax(corners, 3)
    // vertices.
    QTest::newRow("too few corners make a triangle") << 1 << int(Q_CANVAS_ENUM::FigureType_IsoscelesTriangle);
}

void TestFigures::regularPolygons()
{
    QFETCH(int, corners);
    QFETCH(int, figureType);
    VerticsPolygonFigureElement polygon(corners, QPointF(200, 150));
    polygon.updatePath(QPointF(300, 300));
    // The box spans the constructor's point (200, 150) and the latest point, giving (100, 50) to
    // (200, 150). Had the earlier drag to (300, 300) left a trace, the box would be larger.
    polygon.updatePath(QPointF(100, 50));  // the drag turned: the box runs from the start again
    QCOMPARE(polygon.figureType(), figureType);
    const QPolygonF vertices = polygon.vertices();
    QCOMPARE(vertices.size(), qMax(corners, 3));
    QCOMPARE(vertices.boundingRect(), QRectF(100, 50, 100, 100));
    // Regular but for the stretch into its box: sides of nearly one length.
    QList<double> sides;
    for (int i = 0; i < vertices.size(); ++i) {
        // The modulo joins the last vertex to the first, because the closing vertex is not
        // repeated in the list.
        const QPointF a = vertices[i], b = vertices[(i + 1) % vertices.size()];
        sides.append(QLineF(a, b).length());
    }
    const auto [shortest, longest] = std::minmax_element(sides.begin(), sides.end());
    // The triangle needs most of this margin: filling a 100 by 100 box, it has a base of 100 and
    // legs of about 111.8, a ratio of about 1.12.
    QVERIFY2(*longest / *shortest < 1.2, "nearly regular in a square box");
    std::unique_ptr<IElement> copy(polygon.clone());
    auto* polygonCopy = dynamic_cast<VerticsPolygonFigureElement*>(copy.get());
    QVERIFY(polygonCopy);
    QCOMPARE(polygonCopy->vertices(), vertices);
}

void TestFigures::lineFollowsSetLineOnThePage()
{
    Slide slide;
    // Must exist before the line is added, or an announcement made by add() would go uncounted.
    QSignalSpy added(&slide, &Slide::elementsAddedEvent);
    auto* line = new LineFigureElement;
    line->setForeground(Qt::black);
    slide.add(line, true);
    line->setLine(QPointF(10, 10), QPointF(200, 10));
    QVERIFY(paintedNear(picture(slide), QPointF(190, 10)));
    line->setLine(QPointF(10, 10), QPointF(10, 200));
    const QImage image = picture(slide);
    QVERIFY(paintedNear(image, QPointF(10, 190)));
    // The old end must be blank after the second setLine(). Both lines share the start (10, 10),
    // so only their far ends tell them apart.
    QVERIFY(!paintedNear(image, QPointF(190, 10)));
    QCOMPARE(added.count(), 0);
}

void TestFigures::copiesOfEveryKind()
{
    const QList<BoxFigureElement*> boxKinds = {
        new TrapezoidFigureElement, new ParallelogramFigureElement, new IsoscelesTriangleFigureElement,
        new StarFigureElement, new CubeFigureElement, new ConeFigureElement, new CylinderFigureElement,
        new DiamondFigureElement, new DihedronFigureElement, new HemisphereFigureElement,
        new TriangularPyramidFigureElement, new SphereFigureElement};
    QList<FigureElement*> kinds;
    for (BoxFigureElement* kind : boxKinds) {
        kind->setRect(10, 20, 90, 60);
        kinds.append(kind);
    }
    auto* wave = new WaveLineFigureElement;
    wave->setLine(QPointF(0, 0), QPointF(120, 40));
    kinds << wave << newArc(10, 200) << new AngleFigureElement(QPointF(5, 5), 50, -30, 75, true);
    // Twelve box kinds, the wave, the arc and the angle.
    QCOMPARE(kinds.size(), 15);
    for (FigureElement* kind : qAsConst(kinds)) {
        kind->setBackground(QColor(1, 2, 3));
        kind->setLineWidth(7);
        kind->setPos(3, 4);
        // Takes over the raw pointer for this round, so that the figure and its copy are both
        // freed at the end of the round or when a check returns early.
        std::unique_ptr<FigureElement> original(kind);
        std::unique_ptr<IElement> copy(kind->clone());
        auto* figure = dynamic_cast<FigureElement*>(copy.get());
        QVERIFY(figure);
        // typeid on the dereferenced pointer gives the dynamic class, so a clone() inherited from
        // a base class that builds only the base is caught. QByteArray makes the comparison one of
        // text and not of addresses.
        QCOMPARE(QByteArray(typeid(*figure).name()), QByteArray(typeid(*kind).name()));
        QCOMPARE(figure->figureType(), kind->figureType());
        QCOMPARE(figure->sceneBoundingRect(), kind->sceneBoundingRect());
        QCOMPARE(figure->shape(), kind->shape());
        QCOMPARE(figure->backgroundColor(), QColor(1, 2, 3));
        QCOMPARE(figure->pen().widthF(), 7.0);
    }
}

KT_TEST(TestFigures)
#include "TestFigures.moc"
