#pragma once
// Curve functions of the drawing tools, kept together as one module under this fixed name: a smooth
// piecewise cubic Bezier curve through given points (VrBezierSpline), a clamped cubic B-spline
// turned into Bezier segments (VrBezierSpline::toBezierPolygon), and a cubic Bezier segment
// flattened into points for drawing (VrBezierFlattener). Pure functions of their arguments, any
// thread. Nothing in the board program calls them yet.

#include <QPointF>
#include <QVector>

class VrBezierSpline
{
public:
    // The one shared object, made on first request; it holds no state.
    static VrBezierSpline* instance();

    // For the points K0 ... Kn appends n points to each output: segment i runs from Ki through
    // firstControlPoints[i] and secondControlPoints[i] to K(i+1), and the curve is smooth at every
    // inner point. The outputs are appended to, never cleared. No points: nothing; one point: a
    // debug message and the outputs as they were; two points: the straight segment, its control
    // points at one and two thirds.
    void getCurveControlPoints(const QVector<QPointF>& points, QVector<QPointF>& firstControlPoints,
                               QVector<QPointF>& secondControlPoints) const;

    // One coordinate of the first control points from the right-hand side of its tridiagonal system
    // (2 on the first diagonal element, 4 on the inner ones, 3.5 on the last, 1 beside them).
    QVector<double> solveFirstControlCoordinates(const QVector<double>& rightHandSide) const;

    // Replaces bezierPoints with the control polygon of the clamped cubic B-spline of
    // controlPoints and knots (its first and last knots fourfold, the inner ones simple): cubic
    // Bezier segments sharing their end points. Eight knots or fewer: a copy of the points. The
    // spline needs knots.size() - 4 points; with fewer the copy is left and the fault logged.
    void toBezierPolygon(const QVector<QPointF*>& controlPoints, const QVector<double>& knots,
                         QVector<QPointF>& bezierPoints) const;
};

class VrBezierFlattener
{
public:
    // Appends the inner points of the cubic Bezier segment p1 p2 p3 p4 that a polyline through
    // p1, them and p4 needs to stay within the tolerance; p1 and p4 themselves are never appended.
    // Level 0 always splits the segment once; below level 32 it is split until flat enough.
    void flattenCubic(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                      QVector<QPointF>& points, int level = 0) const;
    void flattenCubic(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      QVector<QPointF>& points, int level = 0) const;

    // The square of the largest distance a straight piece may stray from the curve: half a pixel.
    double flatnessTolerance = 0.25;
};
