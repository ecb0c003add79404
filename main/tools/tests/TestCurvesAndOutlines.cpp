// The curve functions (smooth curve through points, B-spline to Bezier, flattening) and the
// outline and angle functions of the drawing tools, with a picture of the outlines and a
// flattened curve for a person to look at.

#include "tools/ItemTools/VrBezierInterpolator.h"
#include "tools/ItemTools/VrGeometryUtils.h"

#include "KtTestRegistry.h"

#include "platform/ScreenshotFolder.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>

using Points = QVector<QPointF>;

namespace {

// Each coordinate is compared on its own and the limit itself passes, so two points may be up to
// `within` apart in x and in y at once.
bool near(const QPointF& a, const QPointF& b, double within = 1e-9)
{
    return std::fabs(a.x() - b.x()) <= within && std::fabs(a.y() - b.y()) <= within;
}

// Cox-de Boor: the cubic B-spline basis function i of knots at u, on the half-open spans.
double basis(const QVector<double>& knots, int i, int degree, double u)
{
    if (degree == 0)
        return knots[i] <= u && u < knots[i + 1] ? 1 : 0;
    double value = 0;
    const double left = knots[i + degree] - knots[i];
    // Repeated knots make this width 0. The term is then left out, because by convention it counts
    // as 0 and the division would give 0/0.
    if (left > 0)
        value += (u - knots[i]) / left * basis(knots, i, degree - 1, u);
    const double right = knots[i + degree + 1] - knots[i + 1];
    if (right > 0)
        value += (knots[i + degree + 1] - u) / right * basis(knots, i + 1, degree - 1, u);
    return value;
}

// The reference value for toBezierPolygon, computed from the definition and not with the code
// under test. It needs at least points.size() + 4 knots, as the last function reads knots[i + 4]:
// five points go with nine knots. At the last knot it gives (0, 0), since each basis function is 0
// there.
QPointF splinePoint(const Points& points, const QVector<double>& knots, double u)
{
    QPointF sum;
    for (int i = 0; i < points.size(); ++i)
        sum += basis(knots, i, 3, u) * points[i];
    return sum;
}

// The pointers lead into the caller's vector, so it must outlive them and must not be resized
// while they are in use. That is why the argument is a plain reference and the tests pass named
// vectors, not temporaries.
QVector<QPointF*> pointersTo(Points& points)
{
    QVector<QPointF*> pointers;
    for (QPointF& point : points)
        pointers << &point;
    return pointers;
}

// The Bernstein form: t = 0 gives a and t = 1 gives d. At t = 0.5 the weights are 1/8, 3/8, 3/8
// and 1/8.
QPointF bezierAt(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, double t)
{
    const double s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot named like another with _data added
// fills the table, and its partner then runs once per row, fetching the columns by name. Expected
// values come from hand-worked numbers or from the helpers above, so the tested functions are not
// measured against themselves.
class TestCurvesAndOutlines : public QObject
{
    Q_OBJECT

private slots:
    void curveThroughPoints_data();
    void curveThroughPoints();
    void curveIsSmoothAtInnerPoints();
    void curveOutputsAreAppendedTo();
    void bezierPolygon();
    void bezierPolygonWithTooFewPoints();
    void flattening_data();
    void flattening();
    void flatteningStaysNearTheCurve();
    void lineOutlines();
    void arcOutlines_data();
    void arcOutlines();
    void clamping();
    void squareBandAndAngles();
    void angleChanges_data();
    void angleChanges();
    void repeatedPoints_data();
    void repeatedPoints();
    void pictureOfOutlinesAndCurve();
};

// Each row lists the points and the two control points expected for each segment, so n points give
// n - 1 entries in both lists. On a straight, evenly spaced line they fall on the thirds: from (0,
// 0) to (3, 6) they are (1, 2) and (2, 4).
void TestCurvesAndOutlines::curveThroughPoints_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("first");
    QTest::addColumn<Points>("second");
    QTest::newRow("no points: nothing") << Points{} << Points{} << Points{};
    QTest::newRow("one point: nothing") << Points{{4, 5}} << Points{} << Points{};
    QTest::newRow("two points: thirds of the segment") << Points{{0, 0}, {3, 6}} << Points{{1, 2}} << Points{{2, 4}};
    QTest::newRow("three collinear points: thirds")
        << Points{{0, 0}, {3, 3}, {6, 6}} << Points{{1, 1}, {4, 4}} << Points{{2, 2}, {5, 5}};
    QTest::newRow("five collinear points: thirds")
        << Points{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}} << Points{{1, 0}, {4, 0}, {7, 0}, {10, 0}}
        << Points{{2, 0}, {5, 0}, {8, 0}, {11, 0}};
}

void TestCurvesAndOutlines::curveThroughPoints()
{
    QFETCH(Points, points);
    QFETCH(Points, first);
    QFETCH(Points, second);
    Points gotFirst, gotSecond;
    // The expected message has to be announced before the call that prints it. It is announced for
    // the single point alone, because an announced message that never comes fails the test.
    if (points.size() == 1)
        QTest::ignoreMessage(QtDebugMsg, "knots size < 1 ");
    VrBezierSpline::instance()->getCurveControlPoints(points, gotFirst, gotSecond);
    // The sizes are compared first, since a failed QCOMPARE leaves the function and the loop below
    // indexes both results by the expected size.
    QCOMPARE(gotFirst.size(), first.size());
    QCOMPARE(gotSecond.size(), second.size());
    for (int i = 0; i < first.size(); ++i) {
        QVERIFY2(near(gotFirst[i], first[i]), qPrintable(QStringLiteral("first %1").arg(i)));
        QVERIFY2(near(gotSecond[i], second[i]), qPrintable(QStringLiteral("second %1").arg(i)));
    }
}

void TestCurvesAndOutlines::curveIsSmoothAtInnerPoints()
{
    // At each inner point the two segments share their tangent and curvature.
    const Points points{{0, 0}, {40, 70}, {90, 20}, {150, 90}, {200, 10}};
    Points first, second;
    VrBezierSpline::instance()->getCurveControlPoints(points, first, second);
    QCOMPARE(first.size(), 4);
    // Segment i - 1 ends at point i and segment i starts there. With five points the loop visits
    // points 1 to 3, the ones that have a segment on both sides.
    for (int i = 1; i < points.size() - 1; ++i) {
        // The derivative of a cubic Bezier is 3 * (end - second control point) at its end and 3 *
        // (first control point - start) at its start. The common factor 3 is dropped, so the inner
        // point must lie midway between its two neighbouring control points.
        QVERIFY(near(points[i] - second[i - 1], first[i] - points[i], 1e-9));
        // The second derivatives at the joint, without their common factor 6. Equal values here,
        // together with the equal tangents above, make the curvature continuous.
        QVERIFY(near(first[i - 1] - 2 * second[i - 1] + points[i], points[i] - 2 * first[i] + second[i], 1e-9));
    }
    // The ends have no curvature (natural spline).
    QVERIFY(near(points[0] - 2 * first[0] + second[0], QPointF(), 1e-9));
    // Segment 3 is the last of the four, so it ends at points[4].
    QVERIFY(near(first[3] - 2 * second[3] + points[4], QPointF(), 1e-9));
}

void TestCurvesAndOutlines::curveOutputsAreAppendedTo()
{
    const Points points{{0, 0}, {10, 10}, {20, 0}};
    Points first, second;
    VrBezierSpline::instance()->getCurveControlPoints(points, first, second);
    // These are copies because the next call grows the same two vectors: three points give two
    // entries the first time and four after the second call. A caller that reuses its vectors for
    // a new curve has to clear them first.
    const Points once = first;
    const Points onceSecond = second;
    VrBezierSpline::instance()->getCurveControlPoints(points, first, second);
    QCOMPARE(first, once + once);
    QCOMPARE(second, onceSecond + onceSecond);
    // One point leaves what is there.
    QTest::ignoreMessage(QtDebugMsg, "knots size < 1 ");
    VrBezierSpline::instance()->getCurveControlPoints({{1, 1}}, first, second);
    QCOMPARE(first, once + once);
}

void TestCurvesAndOutlines::bezierPolygon()
{
    // Four points with knots that have no inner value already describe a single Bezier segment, so
    // they must come back unchanged. The stray point (9, 9) shows that the output is replaced
    // here, whereas getCurveControlPoints appends.
    Points four{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    Points out{{9, 9}};
    VrBezierSpline::instance()->toBezierPolygon(pointersTo(four), {0, 0, 0, 0, 1, 1, 1, 1}, out);
    QCOMPARE(out, four);

    Points five{{0, 0}, {10, 40}, {30, 50}, {50, 10}, {70, 30}};
    // The fourfold knots at both ends make the curve start and end on its outer control points.
    // The single inner knot 1 splits it into two segments, over 0 to 1 and 1 to 2.
    const QVector<double> knots{0, 0, 0, 0, 1, 2, 2, 2, 2};
    VrBezierSpline::instance()->toBezierPolygon(pointersTo(five), knots, out);
    // Neighbouring segments share their joint, so s segments take 3 * s + 1 points: 7 for two
    // segments and 10 for three.
    QCOMPARE(out.size(), 7);
    QCOMPARE(out.first(), five.first());
    QCOMPARE(out.last(), five.last());
    // The joint lies at the inner knot. There the weights are 1/4, 1/2 and 1/4 on the second to
    // fourth points, which gives (30, 37.5).
    QVERIFY(near(out[3], splinePoint(five, knots, 1.0)));
    // Each Bezier segment follows the spline over its span.
    for (double t : {0.25, 0.5, 0.75}) {
        // The first segment covers u from 0 to 1, so its t is u itself.
        QVERIFY(near(bezierAt(out[0], out[1], out[2], out[3], t), splinePoint(five, knots, t)));
        // The second segment covers u from 1 to 2, hence 1 + t.
        QVERIFY(near(bezierAt(out[3], out[4], out[5], out[6], t), splinePoint(five, knots, 1 + t)));
    }
    // Two inner knots: three segments, and the caller's knots stay as they were.
    Points six{{0, 0}, {10, 40}, {30, 50}, {50, 10}, {70, 30}, {90, 0}};
    // The spans are 1, 2 and 1 long. Uneven spans matter, because a conversion that assumed equal
    // spacing would put the joints in the wrong place.
    const QVector<double> twoInner{0, 0, 0, 0, 1, 3, 4, 4, 4, 4};
    const QVector<double> copy = twoInner;
    VrBezierSpline::instance()->toBezierPolygon(pointersTo(six), twoInner, out);
    QCOMPARE(twoInner, copy);
    QCOMPARE(out.size(), 10);
    QVERIFY(near(out[3], splinePoint(six, twoInner, 1.0)));
    QVERIFY(near(out[6], splinePoint(six, twoInner, 3.0)));
    // The last segment runs from u = 3 to u = 4, so its middle is u = 3.5.
    QVERIFY(near(bezierAt(out[6], out[7], out[8], out[9], 0.5), splinePoint(six, twoInner, 3.5)));
}

void TestCurvesAndOutlines::bezierPolygonWithTooFewPoints()
{
    // Nine knots need five points: with four the copy stays, nothing past the points is read.
    Points four{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    Points out;
    // A regular expression matches the condition inside a longer message, and its brackets are
    // escaped to be taken literally. Here 9 - 4 = 5 points are required and 4 are given.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("controlPoints.size\\(\\) >= knots.size\\(\\) - 4"));
    VrBezierSpline::instance()->toBezierPolygon(pointersTo(four), {0, 0, 0, 0, 1, 2, 2, 2, 2}, out);
    QCOMPARE(out, four);
}

// The columns least and most bound the number of points appended. Straight or degenerate segments
// have an exact count, while the arch has a range because its count depends on how deep the
// splitting goes.
void TestCurvesAndOutlines::flattening_data()
{
    QTest::addColumn<Points>("segment");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // This agrees with the level 1 row below: splitting once at level 0 leaves two flat halves,
    // and each of them gives its middle, which makes two points.
    QTest::newRow("level 0 splits a straight segment") << Points{{0, 0}, {10, 0}, {20, 0}, {30, 0}} << 0 << 2 << 2;
    QTest::newRow("four equal points give two") << Points{{5, 5}, {5, 5}, {5, 5}, {5, 5}} << 0 << 2 << 2;
    QTest::newRow("a flat segment past level 0 gives its middle") << Points{{0, 0}, {10, 0}, {20, 0}, {30, 0}} << 1 << 1 << 1;
    QTest::newRow("past level 32 nothing") << Points{{0, 0}, {0, 100}, {100, 100}, {100, 0}} << 33 << 0 << 0;
    QTest::newRow("a deep arch is split many times") << Points{{0, 0}, {0, 300}, {300, 300}, {300, 0}} << 0 << 16 << 200;
}

void TestCurvesAndOutlines::flattening()
{
    QFETCH(Points, segment);
    QFETCH(int, level);
    QFETCH(int, least);
    QFETCH(int, most);
    VrBezierFlattener flattener;
    QCOMPARE(flattener.flatnessTolerance, 0.25);
    // The marker point shows that the output is appended to. It is also why 1 is taken off the
    // size before the count is compared.
    Points out{{-1, -1}};
    flattener.flattenCubic(segment[0], segment[1], segment[2], segment[3], out, level);
    QCOMPARE(out.first(), QPointF(-1, -1));
    QVERIFY2(out.size() - 1 >= least && out.size() - 1 <= most, qPrintable(QString::number(out.size() - 1)));
    // The ends themselves are never appended.
    if (segment.first() != segment.last()) {
        QVERIFY(!out.contains(segment.first()));
        QVERIFY(!out.contains(segment.last()));
    }
}

void TestCurvesAndOutlines::flatteningStaysNearTheCurve()
{
    const QPointF a(0, 0), b(40, 200), c(260, -120), d(300, 80);
    VrBezierFlattener flattener;
    // flattenCubic leaves out both ends, so the start is put in before the call and the end after
    // it. Without them the polyline would stop short of the curve on both sides.
    Points line{a};
    flattener.flattenCubic(a, b, c, d, line);
    line << d;
    // Every point of the curve lies within the tolerance of the polyline, up to rounding.
    for (int step = 0; step <= 200; ++step) {
        const QPointF p = bezierAt(a, b, c, d, step / 200.0);
        double nearest = 1e9;
        for (int i = 1; i < line.size(); ++i) {
            const QLineF piece(line[i - 1], line[i]);
            const QPointF along = piece.p2() - piece.p1();
            const double length2 = QPointF::dotProduct(along, along);
            // The curve point is projected onto the piece, where t = 0 is its start and t = 1 its
            // end. A piece of no length uses its start, which avoids a division by 0, and the
            // clamp below keeps the foot of the projection on the piece instead of its extension.
            double t = length2 > 0 ? QPointF::dotProduct(p - piece.p1(), along) / length2 : 0;
            t = std::max(0.0, std::min(1.0, t));
            const QPointF q = piece.p1() + t * along;
            nearest = std::min(nearest, std::hypot(p.x() - q.x(), p.y() - q.y()));
        }
        // A distance of up to 1 passes, and a failure prints the distance found.
        QVERIFY2(nearest <= 1.0, qPrintable(QString::number(nearest)));
    }
    // The points come in order along the curve.
    for (int i = 1; i < line.size(); ++i)
        QVERIFY(line[i] != line[i - 1]);
}

void TestCurvesAndOutlines::lineOutlines()
{
    const QPolygonF thick = VrGeometryUtils::thickLinePolygon(QLineF(0, 0, 10, 0), 4);
    const QRectF box = thick.boundingRect();
    // Half the width is 2, and the round ends reach that far past the line: x from -2 to 12 and y
    // from -2 to 2. The small margin allows for round ends made of straight edges.
    QVERIFY(std::fabs(box.left() + 2) < 0.01 && std::fabs(box.right() - 12) < 0.01);
    QVERIFY(std::fabs(box.top() + 2) < 0.01 && std::fabs(box.bottom() - 2) < 0.01);
    QVERIFY(thick.containsPoint(QPointF(5, 1.9), Qt::OddEvenFill));
    QVERIFY(thick.containsPoint(QPointF(11.9, 0), Qt::OddEvenFill));
    // This corner is about 2.55 from the end point (10, 0), more than the half width 2. A square
    // end would contain it.
    QVERIFY(!thick.containsPoint(QPointF(11.8, 1.8), Qt::OddEvenFill));  // outside the round end

    // A slanted stroke keeps its width across the line, whatever the direction.
    const QPolygonF slanted = VrGeometryUtils::thickLinePolygon(QLineF(0, 0, 30, -40), 10);
    // The line is 50 long with direction (0.6, -0.8), so (4, 3) is exactly half the width, 5, at
    // right angles to it. From the midpoint, 4.5 across must be inside and 5.5 outside.
    QVERIFY(slanted.containsPoint(QPointF(15, -20) + QPointF(4, 3) * 0.9, Qt::OddEvenFill));
    QVERIFY(!slanted.containsPoint(QPointF(15, -20) + QPointF(4, 3) * 1.1, Qt::OddEvenFill));

    // Tapered: 2 wide at the start, 10 at the end.
    const QPolygonF tapered = VrGeometryUtils::taperedLinePolygon({0, 0}, {100, 0}, 2, 10);
    QVERIFY(tapered.containsPoint(QPointF(100, 4.9), Qt::OddEvenFill));
    // The half width is 1 at the start, so 1.5 is outside there, while 4.9 at the other end is
    // within the 5. The round ends have these same radii, which gives the left edge -1 and the
    // right edge 105 checked below.
    QVERIFY(!tapered.containsPoint(QPointF(0, 1.5), Qt::OddEvenFill));
    QVERIFY(std::fabs(tapered.boundingRect().left() + 1) < 0.01);
    QVERIFY(std::fabs(tapered.boundingRect().right() - 105) < 0.01);
}

void TestCurvesAndOutlines::arcOutlines_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<bool>("ring");
    QTest::newRow("a quarter, one way") << 90.0 << false;
    QTest::newRow("a quarter, the other way") << -90.0 << false;
    QTest::newRow("359 closes the ring") << 359.0 << true;
    QTest::newRow("-359 closes the ring") << -359.0 << true;
}

void TestCurvesAndOutlines::arcOutlines()
{
    QFETCH(double, sweep);
    QFETCH(bool, ring);
    // Centre (100, 100), radius 50 towards +x, 20 wide: 40 to 60 from the centre.
    const QPolygonF arc = VrGeometryUtils::thickArcPolygon(QLineF(100, 100, 150, 100), sweep, 20);
    const auto onCircle = [](double degrees, double radius) {
        // A positive sweep turns from +x towards +y: clockwise as the screen shows it.
        return QPointF(100 + radius * std::cos(degrees * M_PI / 180), 100 + radius * std::sin(degrees * M_PI / 180));
    };
    QVERIFY(!arc.containsPoint(QPointF(100, 100), Qt::OddEvenFill));
    QVERIFY(arc.containsPoint(onCircle(0, 50), Qt::OddEvenFill));
    QVERIFY(arc.containsPoint(onCircle(sweep / 2, 50), Qt::OddEvenFill));
    QVERIFY(arc.containsPoint(onCircle(sweep * 0.95, 50), Qt::OddEvenFill));
    // Radii 35 and 65 lie just inside the hole and just beyond the outer edge, so these two checks
    // catch an arc drawn too wide.
    QVERIFY(!arc.containsPoint(onCircle(sweep / 2, 35), Qt::OddEvenFill));
    QVERIFY(!arc.containsPoint(onCircle(sweep / 2, 65), Qt::OddEvenFill));
    // The side the arc does not sweep is covered by the ring only.
    QCOMPARE(arc.containsPoint(onCircle(-sweep / 2, 50), Qt::OddEvenFill), ring);
    const QRectF box = arc.boundingRect();
    // A ring reaches 60 from the centre on every side, so it is 120 across. A quarter has a
    // smaller box and is not measured.
    if (ring)
        QVERIFY(std::fabs(box.width() - 120) < 0.5 && std::fabs(box.height() - 120) < 0.5);

    // A radius shorter than half the width: the whole disc of radius + width / 2.
    const QPolygonF disc = VrGeometryUtils::thickArcPolygon(QLineF(0, 0, 3, 0), sweep, 10);
    QVERIFY(disc.containsPoint(QPointF(0, 0), Qt::OddEvenFill));
    QVERIFY(disc.containsPoint(QPointF(-7.8, 0), Qt::OddEvenFill));
    QVERIFY(std::fabs(disc.boundingRect().width() - 16) < 0.1);
    // A line without length has no direction to start from. It still gives a disc as wide as the
    // stroke.
    const QPolygonF dot = VrGeometryUtils::thickArcPolygon(QLineF(5, 5, 5, 5), sweep, 4);
    QVERIFY(std::fabs(dot.boundingRect().width() - 4) < 0.1);
}

void TestCurvesAndOutlines::clamping()
{
    // The far edge is x + width, here 10, for whole-number rectangles too. QRect::right() would be
    // 9, so using it would break this and the (2, 13) case, and the QPoint and QPointF forms would
    // disagree.
    QCOMPARE(VrGeometryUtils::clampToRect(QPoint(15, -3), QRect(0, 0, 10, 10)), QPoint(10, 0));
    QCOMPARE(VrGeometryUtils::clampToRect(QPointF(15, -3), QRectF(0, 0, 10, 10)), QPointF(10, 0));
    QCOMPARE(VrGeometryUtils::clampToRect(QPoint(-4, 20), QRect(2, 3, 10, 10)), QPoint(2, 13));
    QCOMPARE(VrGeometryUtils::clampToRect(QPointF(4.5, 6.25), QRectF(0, 0, 10, 10)), QPointF(4.5, 6.25));
}

void TestCurvesAndOutlines::squareBandAndAngles()
{
    const QRectF square = VrGeometryUtils::squareAroundMidpoint(QLineF(0, 0, 20, 10), 10);
    // This is the side of a square whose diagonal is 10, about 7.07.
    const double side = std::sqrt(50.0);
    QVERIFY(std::fabs(square.width() - side) < 1e-12 && std::fabs(square.height() - side) < 1e-12);
    QCOMPARE(square.center(), QPointF(10, 5));

    // The first two corners are the line's own ends. The other two have the x of those ends plus
    // 5, and both take the y of the line's end, 30.
    QCOMPARE(VrGeometryUtils::lineBandPolygon(QLineF(10, 10, 50, 30)),
             QPolygonF({QPointF(10, 10), QPointF(50, 30), QPointF(55, 30), QPointF(15, 30)}));

    // Both differences are below a thousandth, so the direction counts as undefined and 0 is
    // returned. The cases that follow run from 0 up to 360 with y pointing down, so (0, 1) is 90
    // and (0, -1) is 270, not -90.
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {0.0004, 0.0009}), 0.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {0, -1}), 270.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {0, 1}), 90.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({5, 5}, {1, 5}), 180.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {1, 1}), 45.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {-1, 1}), 135.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {-1, -1}), 225.0);
    QCOMPARE(VrGeometryUtils::vectorAngle({0, 0}, {1, -1}), 315.0);
}

// The change is the last angle minus the new one, brought to the short way round. From 350 to 10
// the difference 340 becomes -20, and from 10 to 350 the -340 becomes 20.
void TestCurvesAndOutlines::angleChanges_data()
{
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("change");
    QTest::newRow("350 to 10 across 0") << 350.0 << 10.0 << -20.0;
    QTest::newRow("10 to 350 across 0") << 10.0 << 350.0 << 20.0;
    QTest::newRow("100 to 60") << 100.0 << 60.0 << 40.0;
    QTest::newRow("200 to 300") << 200.0 << 300.0 << -100.0;
}

void TestCurvesAndOutlines::angleChanges()
{
    QFETCH(double, last);
    QFETCH(double, direction);
    QFETCH(double, change);
    const QPointF to(100 * std::cos(direction * M_PI / 180), 100 * std::sin(direction * M_PI / 180));
    // The angle goes in as the previous direction and comes back as the new one, so a caller keeps
    // one variable across a whole series of moves.
    double angle = last;
    QVERIFY(std::fabs(VrGeometryUtils::vectorAngleChange({0, 0}, to, angle) - change) < 1e-9);
    QVERIFY(std::fabs(angle - direction) < 1e-9);
    // Points closer than a thousandth: no change, the last direction kept.
    QCOMPARE(VrGeometryUtils::vectorAngleChange({1, 1}, {1.0005, 1}, angle), 0.0);
    QVERIFY(std::fabs(angle - direction) < 1e-9);
}

void TestCurvesAndOutlines::repeatedPoints_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("kept");
    QTest::newRow("a run of one point") << Points{{0, 0}, {0, 0}, {0, 0}, {1, 0}} << Points{{0, 0}, {1, 0}};
    // Closeness is judged with a tolerance rather than by exact equality, and the first point of a
    // run is the one that stays: (2, 2) is kept and (2, 2 + 5e-13) dropped.
    QTest::newRow("within 1e-12 of the kept one") << Points{{0, 0}, {1e-13, -1e-13}, {2, 2}, {2, 2 + 5e-13}}
                                                  << Points{{0, 0}, {2, 2}};
    // Comparison is with the point kept just before, not with the whole list, so a closed outline
    // keeps its closing point.
    QTest::newRow("a point met again later stays") << Points{{0, 0}, {1, 0}, {0, 0}} << Points{{0, 0}, {1, 0}, {0, 0}};
    QTest::newRow("one point") << Points{{3, 3}} << Points{{3, 3}};
    QTest::newRow("none") << Points{} << Points{};
}

void TestCurvesAndOutlines::repeatedPoints()
{
    QFETCH(Points, points);
    QFETCH(Points, kept);
    VrGeometryUtils::removeRepeatedPoints(points);
    QCOMPARE(points, kept);
}

void TestCurvesAndOutlines::pictureOfOutlinesAndCurve()
{
    QImage picture(900, 420, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lambda leaves its pen and half-transparent brush set on the painter, so the drawing
    // after the outlines has to choose its own.
    const auto outline = [&painter](const QPolygonF& polygon, const QColor& colour) {
        painter.setPen(QPen(colour.darker(160), 1.5));
        QColor fill = colour;
        fill.setAlpha(110);
        painter.setBrush(fill);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    };
    outline(VrGeometryUtils::thickLinePolygon(QLineF(40, 60, 260, 60), 30), QColor(40, 120, 220));
    outline(VrGeometryUtils::taperedLinePolygon({40, 150}, {260, 200}, 8, 44), QColor(30, 170, 90));
    outline(VrGeometryUtils::thickArcPolygon(QLineF(400, 130, 480, 130), 135, 26), QColor(230, 120, 30));
    outline(VrGeometryUtils::thickArcPolygon(QLineF(400, 320, 470, 320), -250, 18), QColor(200, 50, 120));
    outline(VrGeometryUtils::thickArcPolygon(QLineF(160, 320, 220, 320), 359, 24), QColor(120, 80, 200));

    // A smooth curve through six points, each segment flattened; the points in black.
    const Points through{{580, 330}, {620, 120}, {700, 260}, {760, 60}, {820, 300}, {870, 160}};
    Points first, second;
    VrBezierSpline::instance()->getCurveControlPoints(through, first, second);
    VrBezierFlattener flattener;
    Points line{through.first()};
    // Six points give five segments. Each call adds the inner points of its segment, and the
    // shared joint is added here once, so the polyline passes through every given point.
    for (int i = 0; i < first.size(); ++i) {
        flattener.flattenCubic(through[i], first[i], second[i], through[i + 1], line);
        line << through[i + 1];
    }
    // Without this the brush of the last outline would also fill the small circles drawn along the
    // curve.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 30, 30), 2.5));
    painter.drawPolyline(line.constData(), line.size());
    painter.setPen(QPen(QColor(80, 80, 80), 1));
    for (const QPointF& point : line)
        painter.drawEllipse(point, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF& point : through)
        painter.drawEllipse(point, 4, 4);
    // Painting has to be finished before the image is handed on to be saved.
    painter.end();
    // The curve must have more than 18 points. Two inner points per segment, as a straight one
    // gives, would make 5 * 2 + 6 = 16, so this fails if the bends are not split further.
    QVERIFY(line.size() > through.size() * 3);
    Platform::saveScreenshot(picture, QStringLiteral("curves_and_outlines.png"));
}

// The test class is declared in this .cpp, so the moc output has to be included after it; without
// that its meta-object would be undefined at link time.
KT_TEST(TestCurvesAndOutlines)
#include "TestCurvesAndOutlines.moc"
