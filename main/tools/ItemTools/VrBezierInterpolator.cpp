/*
 * Turns point data into cubic Bezier curves and curves into polylines. A spline through given
 * points comes from solving one tridiagonal system for x and one for y, which gives the first
 * control points; the second ones follow from them. A B-spline becomes Bezier segments by raising
 * its inner knots to multiplicity three. The flattener halves a segment recursively and emits
 * points in curve order. Results go into vectors the caller owns.
 */
#include "tools/ItemTools/VrBezierInterpolator.h"

#include "platform/KtCheck.h"

#include <QDebug>
#include <QMap>

#include <cmath>

VrBezierSpline* VrBezierSpline::instance()
{
    // C++ guarantees that concurrent first calls construct this object once.
    static VrBezierSpline s_instance;
    return &s_instance;
}

void VrBezierSpline::getCurveControlPoints(const QVector<QPointF>& points, QVector<QPointF>& firstControlPoints,
                                           QVector<QPointF>& secondControlPoints) const
{
    const int n = points.size() - 1;
    if (n < 0)
        return;
    if (n < 1) {
        qDebug() << "knots size < 1 ";
        return;
    }
    if (n == 1) {
        // The system below needs two segments; one segment is the straight line itself.
        const QPointF step = (points[1] - points[0]) / 3.0;
        firstControlPoints.append(points[0] + step);
        secondControlPoints.append(points[0] + 2.0 * step);
        return;
    }
    // The coordinates are independent, so one buffer serves both solves. For x values 0, 3, 6 (n =
    // 2) the loop below does not run, rhs becomes {6, 15} and the solution is {1, 4}.
    QVector<double> rhs(n);
    for (int i = 1; i < n - 1; ++i)
        rhs[i] = 4 * points[i].x() + 2 * points[i + 1].x();
    rhs[0] = points[0].x() + 2 * points[1].x();
    rhs[n - 1] = (8 * points[n - 1].x() + points[n].x()) / 2.0;
    const QVector<double> x = solveFirstControlCoordinates(rhs);
    for (int i = 1; i < n - 1; ++i)
        rhs[i] = 4 * points[i].y() + 2 * points[i + 1].y();
    rhs[0] = points[0].y() + 2 * points[1].y();
    rhs[n - 1] = (8 * points[n - 1].y() + points[n].y()) / 2.0;
    const QVector<double> y = solveFirstControlCoordinates(rhs);

    for (int i = 0; i < n; ++i) {
        firstControlPoints.append(QPointF(x[i], y[i]));
        // An inner point is the midpoint of the control points on its two sides, which keeps the
        // slope continuous. For 0, 3, 6 that gives 2 * 3 - 4 = 2, and at the free end (6 + 4) / 2
        // = 5.
        if (i < n - 1)
            secondControlPoints.append(QPointF(2 * points[i + 1].x() - x[i + 1], 2 * points[i + 1].y() - y[i + 1]));
        else
            secondControlPoints.append(QPointF((points[n].x() + x[n - 1]) / 2, (points[n].y() + y[n - 1]) / 2));
    }
}

// Elimination without pivoting: the forward pass leaves the reduced right side in x and the
// factors in t, the backward pass resolves x from the end. The divisor b never drops below 2. For
// {6, 15}, x is {3, 4} after the forward pass, then x[0] = 3 - 0.5 * 4 = 1.
QVector<double> VrBezierSpline::solveFirstControlCoordinates(const QVector<double>& rightHandSide) const
{
    const int m = rightHandSide.size();
    QVector<double> x(m);
    if (m == 0)
        return x;
    QVector<double> t(m);
    double b = 2.0;
    x[0] = rightHandSide[0] / b;
    for (int i = 1; i < m; ++i) {
        t[i] = 1 / b;
        b = (i < m - 1 ? 4.0 : 3.5) - t[i];
        x[i] = (rightHandSide[i] - x[i - 1]) / b;
    }
    for (int i = 1; i < m; ++i)
        x[m - i - 1] -= t[m - i] * x[m - i];
    return x;
}

void VrBezierSpline::toBezierPolygon(const QVector<QPointF*>& controlPoints, const QVector<double>& knots,
                                     QVector<QPointF>& bezierPoints) const
{
    // The pointers must not lead into bezierPoints itself, which is emptied before they are read.
    bezierPoints.clear();
    for (const QPointF* point : controlPoints) {
        KT_CHECK(point, bezierPoints.clear(); return);
        bezierPoints.append(*point);
    }
    if (knots.size() <= 8)
        return;
    // Each step below reads the four points of the segment around a knot: the spline must have them all.
    KT_CHECK(controlPoints.size() >= knots.size() - 4, return);

    QVector<double> u = knots;
    // Index 4 is the first inner knot, behind the fourfold start knot.
    int k = 4;
    do {
        const double knot = u[k];
        // T[i][r]: point i after r insertions of the knot (de Boor's triangle).
        QMap<int, QPointF> level[3];
        for (int i = k - 3; i <= k; ++i)
            level[0][i] = bezierPoints[i];
        for (int r = 1; r <= 2; ++r) {
            for (int i = k - 3 + r; i <= k - 1; ++i) {
                // With simple inner knots u[i] lies before the knot and the other one after it, so
                // the divisor is above zero.
                const double alpha = (knot - u[i]) / (u[i + 4 - r] - u[i]);
                level[r][i] = alpha * level[r - 1][i] + (1 - alpha) * level[r - 1][i - 1];
            }
        }
        // Only now may u change: the triangle above is indexed by the knots before the insertion.
        u.insert(k, 2, knot);
        QVector<QPointF> rebuilt = bezierPoints.mid(0, k - 2);
        // Three new points replace point k - 2, two more in all, matching the two knots inserted.
        // Nine knots and 5 points thus become 11 knots and 7 points, two segments sharing one end.
        rebuilt << level[1][k - 2] << level[2][k - 1] << level[1][k - 1];
        rebuilt += bezierPoints.mid(k - 1);
        bezierPoints = rebuilt;
        // Skips the three copies of this knot; the loop stops at the fourfold end knot.
        k += 3;
    } while (k < u.size() - 4);
}

void VrBezierFlattener::flattenCubic(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                                     QVector<QPointF>& points, int level) const
{
    flattenCubic(p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y(), points, level);
}

void VrBezierFlattener::flattenCubic(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                     double y4, QVector<QPointF>& points, int level) const
{
    // The depth is bounded: 33 levels at most, whatever the points.
    if (level > 32)
        return;
    // De Casteljau's halving: x1234, y1234 lies on the curve at parameter 0.5, and the
    // intermediate points are the control points of the two halves.
    const double x12 = (x1 + x2) / 2, y12 = (y1 + y2) / 2;
    const double x23 = (x2 + x3) / 2, y23 = (y2 + y3) / 2;
    const double x34 = (x3 + x4) / 2, y34 = (y3 + y4) / 2;
    const double x123 = (x12 + x23) / 2, y123 = (y12 + y23) / 2;
    const double x234 = (x23 + x34) / 2, y234 = (y23 + y34) / 2;
    const double x1234 = (x123 + x234) / 2, y1234 = (y123 + y234) / 2;

    if (level > 0) {
        const double dx = x4 - x1;
        const double dy = y4 - y1;
        // Cross products: each is a control point's distance from the chord times the chord's
        // length. They are also 0 when the end points coincide.
        const double d2 = std::fabs((x2 - x4) * dy - (y2 - y4) * dx);
        const double d3 = std::fabs((x3 - x4) * dy - (y3 - y4) * dx);
        constexpr double epsilon = 1e-30;
        double d = -1;
        if (d2 > epsilon && d3 > epsilon)
            d = (d2 + d3) * (d2 + d3);
        else if (d2 > epsilon)
            d = d2 * d2;
        else if (d3 > epsilon)
            d = d3 * d3;
        if (d < 0) {
            // Both control points on the chord: flat when the curve's middle is near the chord's.
            const double mx = x1234 - (x1 + x4) / 2;
            const double my = y1234 - (y1 + y4) / 2;
            if (flatnessTolerance >= mx * mx + my * my) {
                points.append(QPointF(x1234, y1234));
                return;
            }
        } else if (flatnessTolerance * (dx * dx + dy * dy) >= d) {
            points.append(QPointF(x1234, y1234));
            return;
        }
    }
    // The first half goes first, so points come out in order along the curve. The split point
    // itself is not appended, only the middles of flat pieces.
    flattenCubic(x1, y1, x12, y12, x123, y123, x1234, y1234, points, level + 1);
    flattenCubic(x1234, y1234, x234, y234, x34, y34, x4, y4, points, level + 1);
}
