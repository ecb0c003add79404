/*
 * Builds stroke outlines as polygons and answers small questions about points and directions. The
 * outline functions trace a closed QPainterPath, edges and caps in turn, and flatten it with
 * toFillPolygon, whose result suits filling rather than stroking. QLineF and arcTo count angles
 * counterclockwise on the screen, while sines and cosines on y-down coordinates run clockwise,
 * hence the many sign changes. No state is kept between calls.
 */
#include "tools/ItemTools/VrGeometryUtils.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

QRectF squareAbout(const QPointF& centre, double halfSide)
{
    return QRectF(centre.x() - halfSide, centre.y() - halfSide, 2 * halfSide, 2 * halfSide);
}

// The differences that vectorAngle works with: thousandths.
QPointF scaledDifference(const QPointF& from, const QPointF& to)
{
    return QPointF(to.x() * 1000 - from.x() * 1000, to.y() * 1000 - from.y() * 1000);
}

bool tooClose(const QPointF& difference)
{
    return std::trunc(difference.x()) == 0 && std::trunc(difference.y()) == 0;
}

} // namespace

QPolygonF VrGeometryUtils::thickLinePolygon(const QLineF& line, double width)
{
    return taperedLinePolygon(line.p1(), line.p2(), width, width);
}

QPolygonF VrGeometryUtils::taperedLinePolygon(const QPointF& p1, const QPointF& p2, double widthAtP1, double widthAtP2)
{
    const double alpha = QLineF(p1, p2).angle();
    const double theta = radians(90 - alpha);
    // Unit vector square to the line: for a line to the right alpha is 0 and this is (0, 1), down
    // the screen, so the outline runs out along the upper side and back along the lower.
    const QPointF normal(std::cos(theta), std::sin(theta));
    const double h1 = widthAtP1 / 2;
    const double h2 = widthAtP2 / 2;

    QPainterPath path;
    path.moveTo(p1 - h1 * normal);
    path.lineTo(p2 - h2 * normal);
    path.arcTo(QRectF(p2.x() - h2, p2.y() - h2, widthAtP2, widthAtP2), alpha + 90, -180);
    path.lineTo(p1 + h1 * normal);
    path.arcTo(QRectF(p1.x() - h1, p1.y() - h1, widthAtP1, widthAtP1), -(90 - alpha), -180);
    path.closeSubpath();
    return path.toFillPolygon(QTransform());
}

QPolygonF VrGeometryUtils::thickArcPolygon(const QLineF& radiusLine, double sweep, double width)
{
    const QPointF c = radiusLine.p1();
    const double r = radiusLine.length();
    const double h = width / 2;
    QPainterPath path;
    // Past this test width / (2 * r) is at most 1 for a non-zero radius, as asin below needs.
    if (!(width <= 2 * r)) {
        // No largest sweep exists (the ends overlap whatever the sweep): the stroke covers the disc.
        path.addEllipse(c, r + h, r + h);
        return path.toFillPolygon(QTransform());
    }

    double s = -radiusLine.angle();
    if (s > 180)
        s -= 360;
    else if (s < -180)
        s += 360;
    // The caps touch when their centres are width apart, a gap of 2 * asin(width / (2 * r)):
    // radius 10 and width 10 leave 60 degrees, so largest is 300.
    const double largest = 360 - 2 * std::asin(width / (2 * r)) * 180 / kPi;
    const bool ring = std::fabs(std::trunc(sweep)) > largest;
    const double innerSweep = ring ? (sweep < 0 ? 360 : -360) : -sweep;
    const double outerSweep = -innerSweep;
    const double e = s + outerSweep;

    const QRectF inner = squareAbout(c, r - h);
    const QRectF outer = squareAbout(c, r + h);
    const QRectF startCap = squareAbout(radiusLine.p2(), h);
    const QRectF endCap = squareAbout(QPointF(c.x() + r * std::cos(radians(e)), c.y() + r * std::sin(radians(e))), h);

    path.moveTo(c.x() + (r - h) * std::cos(radians(s)), c.y() + (r - h) * std::sin(radians(s)));
    if (ring) {
        path.addEllipse(outer);
        QPainterPath hole;
        hole.addEllipse(inner);
        path = path.subtracted(hole);
    } else {
        const double capSweep = innerSweep > 0 ? -180 : 180;
        path.arcTo(inner, -s, innerSweep);
        // 180 - e is the cap's point nearest the centre, where the inner arc ended. Turning
        // against the inner arc makes the cap bulge beyond the stroke's end.
        path.arcTo(endCap, 180 - e, capSweep);
        path.arcTo(outer, -e, outerSweep);
        path.arcTo(startCap, -s, capSweep);
        path.closeSubpath();
    }
    return path.toFillPolygon(QTransform());
}

QPointF VrGeometryUtils::clampToRect(const QPointF& point, const QRectF& rect)
{
    return QPointF(std::max(rect.x(), std::min(point.x(), rect.x() + rect.width())),
                   std::max(rect.y(), std::min(point.y(), rect.y() + rect.height())));
}

QPoint VrGeometryUtils::clampToRect(const QPoint& point, const QRect& rect)
{
    // QRect::right() is left + width - 1; adding 1 gives the same edge as the QRectF overload.
    return QPoint(std::max(rect.left(), std::min(point.x(), rect.right() + 1)),
                  std::max(rect.top(), std::min(point.y(), rect.bottom() + 1)));
}

QRectF VrGeometryUtils::squareAroundMidpoint(const QLineF& line, double diameter)
{
    const QPointF m = line.center();
    const double a = std::sqrt(diameter * diameter * 0.5);
    return QRectF(m.x() - a / 2, m.y() - a / 2, a, a);
}

QPolygonF VrGeometryUtils::lineBandPolygon(const QLineF& line)
{
    // Both lower corners hang from the first point's height.
    return QPolygonF({line.p1(), line.p2(), QPointF(line.x2() + 5, line.y1() + 20),
                      QPointF(line.x1() + 5, line.y1() + 20)});
}

double VrGeometryUtils::vectorAngle(const QPointF& from, const QPointF& to)
{
    const QPointF d = scaledDifference(from, to);
    if (tooClose(d))
        return 0;
    if (d.x() == 0)
        return d.y() > 0 ? 90 : (d.y() < 0 ? 270 : 0);
    if (d.y() == 0)
        return d.x() > 0 ? 0 : 180;
    double a = std::atan(d.y() / d.x());
    // atan yields only -90 to 90 degrees, so the quadrant is restored here: (-1, 1) goes from -45
    // to 135, and (1, -1) below from -45 to 315.
    if (d.x() < 0)
        a += kPi;
    else if (d.y() < 0)
        a += 2 * kPi;
    return a * 180 / kPi;
}

double VrGeometryUtils::vectorAngleChange(const QPointF& from, const QPointF& to, double& lastAngle)
{
    if (tooClose(scaledDifference(from, to)))
        return 0;
    const double e = vectorAngle(from, to);
    double change;
    // Only a step between the last and the first quarter counts as crossing 0: 350 to 10 gives 350
    // - 370 = -20. A positive change is a counterclockwise turn on the screen.
    if (lastAngle >= 270 && e <= 90)
        change = lastAngle - (e + 360);
    else if (lastAngle <= 90 && e >= 270)
        change = lastAngle + 360 - e;
    else
        change = lastAngle - e;
    lastAngle = e;
    return change;
}

void VrGeometryUtils::removeRepeatedPoints(QVector<QPointF>& points)
{
    // An empty list must leave here, as the final resize would give it one point.
    if (points.isEmpty())
        return;
    int kept = 0;
    for (int i = 1; i < points.size(); ++i) {
        // Compared with the last kept point, so A, A, B, A becomes A, B, A. kept stays below i, so
        // no unread point is overwritten.
        const QPointF& before = points[kept];
        if (std::fabs(points[i].x() - before.x()) <= 1e-12 && std::fabs(points[i].y() - before.y()) <= 1e-12)
            continue;
        points[++kept] = points[i];
    }
    points.resize(kept + 1);
}
