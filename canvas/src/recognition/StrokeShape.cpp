#include "recognition/StrokeShape.h"

#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Below this size a stroke is a dot or a tap, not a shape.
constexpr double kMinShapeSize = 12;
// The stroke is measured on points about this share of its diagonal apart: the tremor of a hand
// or a pen's samples between them would lengthen a straight stroke and blur its corners.
constexpr double kSpacing = 1.0 / 35;
constexpr double kMinSpacing = 5;
// Ends closer than this share of the stroke's diagonal make it a closed shape.
constexpr double kClosedGap = 0.2;
// A straight stroke keeps within this share of its length of its chord (and 4 pixels always),
// and is not much longer than the chord.
constexpr double kStraightDeviation = 0.06;
constexpr double kMinDeviationPixels = 4;
constexpr double kStraightOverlength = 1.2;
// An arrow's head: the barbs' path after the tip, as a share of the shaft's length, the reach of
// the head around the tip, and how far a barb leaves the shaft's line.
constexpr double kMinHead = 0.1;
constexpr double kMaxHead = 0.9;
constexpr double kHeadReach = 0.45;
constexpr double kBarbOffset = 0.06;
// The tip is where the pen first comes this near the farthest point (the points are spaced out),
// and the head reaches no further forward than this past it.
constexpr double kTipTolerance = 0.04;
constexpr double kPastTip = 0.1;
// Polygons: the simplification's tolerance and the mean distance of the stroke from the polygon
// as shares of the diagonal; corners turning less than this are no corners; corners closer than
// this share of the diagonal are one.
constexpr double kSimplifyTolerance = 0.04;
constexpr double kPolygonFit = 0.035;
constexpr double kMinCornerTurn = 30;
constexpr double kCornerMerge = 0.1;
constexpr int kMaxRecognisedCorners = 8;
// A simple closed shape turns once round; a scribble many times.
constexpr double kMaxTotalTurn = 470;
// Ellipses: mean distance from the ellipse as a share of the diagonal, the stroke's length against
// the ellipse's perimeter, and the ratio of the radii up to which it is a circle.
constexpr double kEllipseFit = 0.045;
constexpr double kMinPerimeterShare = 0.8;
constexpr double kMaxPerimeterShare = 1.35;
constexpr double kCircleRatio = 1.2;
// A polygon is taken over an ellipse that fits too when its fit is this much closer.
constexpr double kPolygonPreference = 0.6;

using Points = std::vector<QPointF>;

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    if (lengthSquared <= 0)
        return QLineF(p, a).length();
    const double t = qBound(0.0, QPointF::dotProduct(p - a, ab) / lengthSquared, 1.0);
    return QLineF(p, a + ab * t).length();
}

double pathLength(const Points& points, size_t from, size_t to)
{
    double length = 0;
    for (size_t i = from + 1; i <= to; ++i)
        length += QLineF(points[i - 1], points[i]).length();
    return length;
}

double maxDeviation(const Points& points, size_t from, size_t to)
{
    double deviation = 0;
    for (size_t i = from; i <= to; ++i)
        deviation = qMax(deviation, distanceToSegment(points[i], points[from], points[to]));
    return deviation;
}

// The stretch from..to runs straight from its first point to its last.
bool isStraight(const Points& points, size_t from, size_t to)
{
    const double chord = QLineF(points[from], points[to]).length();
    return chord >= kMinShapeSize
           && maxDeviation(points, from, to) <= qMax(kMinDeviationPixels, kStraightDeviation * chord)
           && pathLength(points, from, to) <= kStraightOverlength * chord;
}

// An arrow in one stroke: a straight shaft to the point farthest from the start, then a short
// head that stays round the tip, leaves the shaft's line and points back.
bool isArrow(const Points& points, size_t& tip)
{
    double farthest = 0;
    for (const QPointF& p : points)
        farthest = qMax(farthest, QLineF(points.front(), p).length());
    // The pen comes back to the tip between the barbs: the tip is where it first got there.
    const double atTip = farthest - qMax(kMinDeviationPixels, kTipTolerance * farthest);
    tip = 0;
    while (tip < points.size() && QLineF(points.front(), points[tip]).length() < atTip)
        ++tip;
    // Then on to the farthest point of that first approach.
    while (tip + 1 < points.size()
           && QLineF(points.front(), points[tip + 1]).length() >= QLineF(points.front(), points[tip]).length())
        ++tip;
    if (tip + 1 >= points.size() || !isStraight(points, 0, tip))
        return false;
    const double shaft = QLineF(points.front(), points[tip]).length();
    const double head = pathLength(points, tip, points.size() - 1);
    if (head < kMinHead * shaft || head > kMaxHead * shaft)
        return false;
    const QPointF direction = (points[tip] - points.front()) / shaft;
    double barb = 0;
    for (size_t i = tip; i < points.size(); ++i) {
        const QPointF fromTip = points[i] - points[tip];
        if (QLineF(points[i], points[tip]).length() > kHeadReach * shaft)
            return false;
        if (QPointF::dotProduct(fromTip, direction) > kPastTip * shaft)
            return false;  // past the tip: no head
        barb = qMax(barb, distanceToSegment(points[i], points.front(), points[tip]));
    }
    return barb >= qMax(kMinDeviationPixels, kBarbOffset * shaft);
}

// Douglas-Peucker on the stretch from..to, with an explicit stack (strokes come from outside and
// may be long); appends the kept points after `from`, up to and including `to`.
void simplify(const Points& points, size_t from, size_t to, double tolerance, QPolygonF& kept)
{
    std::vector<std::pair<size_t, size_t>> stack{{from, to}};
    std::vector<bool> keep(points.size(), false);
    keep[to] = true;
    while (!stack.empty()) {
        const auto [a, b] = stack.back();
        stack.pop_back();
        double farthest = 0;
        size_t index = a;
        for (size_t i = a + 1; i < b; ++i) {
            const double d = distanceToSegment(points[i], points[a], points[b]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        if (farthest > tolerance) {
            keep[index] = true;
            stack.emplace_back(a, index);
            stack.emplace_back(index, b);
        }
    }
    for (size_t i = from + 1; i <= to; ++i)
        if (keep[i])
            kept.append(points[i]);
}

// The turn at corner i of a closed polygon, in degrees (0 straight on, 180 back).
double turnAt(const QPolygonF& polygon, int i)
{
    const int n = polygon.size();
    const QLineF in(polygon[(i + n - 1) % n], polygon[i]);
    const QLineF out(polygon[i], polygon[(i + 1) % n]);
    const double turn = qAbs(in.angleTo(out));
    return turn > 180 ? 360 - turn : turn;
}

// The corners of a closed stroke: simplified, then without the near-straight ones and with the
// clusters that an overshoot at a corner leaves made one.
QPolygonF cornersOf(const Points& points, double diagonal)
{
    size_t far = 0;
    double farthest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = QLineF(points.front(), points[i]).length();
        if (d > farthest) {
            farthest = d;
            far = i;
        }
    }
    QPolygonF polygon;
    polygon.append(points.front());
    const double tolerance = kSimplifyTolerance * diagonal;
    simplify(points, 0, far, tolerance, polygon);
    simplify(points, far, points.size() - 1, tolerance, polygon);
    polygon.removeLast();  // the end, which closes onto the start
    bool changed = true;
    while (changed && polygon.size() > 3) {
        changed = false;
        for (int i = 0; i < polygon.size() && polygon.size() > 3; ++i) {
            const QPointF& next = polygon[(i + 1) % polygon.size()];
            if (turnAt(polygon, i) < kMinCornerTurn || QLineF(polygon[i], next).length() < kCornerMerge * diagonal) {
                polygon.remove(i);
                changed = true;
                break;
            }
        }
    }
    return polygon;
}

double meanDistanceToPolygon(const Points& points, const QPolygonF& polygon)
{
    double total = 0;
    for (const QPointF& p : points) {
        double nearest = std::numeric_limits<double>::max();
        for (int i = 0; i < polygon.size(); ++i)
            nearest = qMin(nearest, distanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
        total += nearest;
    }
    return total / points.size();
}

double perimeterOf(const QPolygonF& polygon)
{
    double length = 0;
    for (int i = 0; i < polygon.size(); ++i)
        length += QLineF(polygon[i], polygon[(i + 1) % polygon.size()]).length();
    return length;
}

// Mean distance of the points from the ellipse that fills box, measured along its radii.
double meanDistanceToEllipse(const Points& points, const QRectF& box)
{
    const QPointF centre = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    double total = 0;
    for (const QPointF& p : points) {
        const double u = (p.x() - centre.x()) / rx, v = (p.y() - centre.y()) / ry;
        total += qAbs(std::sqrt(u * u + v * v) - 1) * (rx + ry) / 2;
    }
    return total / points.size();
}

double ellipsePerimeter(double a, double b)
{
    return M_PI * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
}

// The points at least spacing apart, walking the stroke from its start; its end is kept.
Points spacedOut(const Points& points, double spacing)
{
    Points spaced{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (QLineF(spaced.back(), points[i]).length() >= spacing)
            spaced.push_back(points[i]);
    if (QLineF(spaced.back(), points.back()).length() >= spacing / 2 || spaced.size() == 1)
        spaced.push_back(points.back());
    else
        spaced.back() = points.back();
    return spaced;
}

} // namespace

StrokeShape recognizeStroke(const std::vector<QPointF>& input)
{
    Points points;
    points.reserve(input.size());
    for (const QPointF& p : input) {
        if (!qIsFinite(p.x()) || !qIsFinite(p.y()))
            continue;
        if (points.empty() || points.back() != p)
            points.push_back(p);
    }
    StrokeShape shape;
    if (points.size() < 3)
        return shape;
    const QRectF box = QPolygonF(QVector<QPointF>(points.begin(), points.end())).boundingRect();
    const double diagonal = QLineF(box.topLeft(), box.bottomRight()).length();
    if (diagonal < kMinShapeSize)
        return shape;
    const Points all = std::exchange(points, spacedOut(points, qMax(kMinSpacing, kSpacing * diagonal)));
    if (points.size() < 3)
        return shape;
    const double length = pathLength(points, 0, points.size() - 1);

    if (QLineF(points.front(), points.back()).length() > kClosedGap * diagonal) {
        size_t tip = 0;
        if (isStraight(points, 0, points.size() - 1)) {
            shape.kind = StrokeShape::Kind::Line;
            shape.line = QLineF(points.front(), points.back());
        } else if (isArrow(points, tip)) {
            // The tip as drawn: the farthest of all the points, which spacing out may have passed.
            QPointF farthest = points[tip];
            for (const QPointF& p : all)
                if (QLineF(all.front(), p).length() > QLineF(all.front(), farthest).length())
                    farthest = p;
            shape.kind = StrokeShape::Kind::Arrow;
            shape.line = QLineF(points.front(), farthest);
        }
        return shape;
    }

    if (box.width() < kMinShapeSize / 2 || box.height() < kMinShapeSize / 2)
        return shape;
    const QPolygonF corners = cornersOf(points, diagonal);
    double totalTurn = 0;
    for (int i = 0; i < corners.size(); ++i)
        totalTurn += turnAt(corners, i);
    const double polygonFit = meanDistanceToPolygon(points, corners);
    const bool polygon = corners.size() >= 3 && corners.size() <= kMaxRecognisedCorners && totalTurn <= kMaxTotalTurn
                         && polygonFit <= kPolygonFit * diagonal
                         && length <= kMaxPerimeterShare * perimeterOf(corners);
    const double ellipseFit = meanDistanceToEllipse(points, box);
    const double perimeter = ellipsePerimeter(box.width() / 2, box.height() / 2);
    const bool ellipse = ellipseFit <= kEllipseFit * diagonal && length >= kMinPerimeterShare * perimeter
                         && length <= kMaxPerimeterShare * perimeter;
    if (polygon && (!ellipse || polygonFit < kPolygonPreference * ellipseFit)) {
        shape.kind = StrokeShape::Kind::Polygon;
        shape.corners = corners.size();
        shape.box = box;
    } else if (ellipse) {
        const double ratio = qMax(box.width(), box.height()) / qMin(box.width(), box.height());
        if (ratio <= kCircleRatio) {
            const double side = (box.width() + box.height()) / 2;
            shape.kind = StrokeShape::Kind::Circle;
            shape.box = QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        } else {
            shape.kind = StrokeShape::Kind::Ellipse;
            shape.box = box;
        }
    }
    return shape;
}
