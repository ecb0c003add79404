#pragma once
// Plane geometry of the drawing tools: outlines of thick straight strokes and of thick arcs with
// round ends, point clamping, a square about a midpoint, a band under a line, the direction of a
// vector in degrees and its change between calls, and repeated points taken out of a polyline.
// Static functions only, any thread. Angles are in degrees; line angles are QLineF's, arc angles
// and sweeps QPainterPath::arcTo's. Nothing in the board program calls them yet.

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

class VrGeometryUtils
{
public:
    virtual ~VrGeometryUtils() = default;

    // The outline of a stroke of that width along the line, with half-circle ends.
    static QPolygonF thickLinePolygon(const QLineF& line, double width);
    // The same from p1 to p2, widthAtP1 wide at p1 and widthAtP2 at p2.
    static QPolygonF taperedLinePolygon(const QPointF& p1, const QPointF& p2, double widthAtP1, double widthAtP2);
    // The outline of a stroke of that width along the arc about radiusLine's first point, from its
    // second point through sweep degrees (a positive sweep turns from +x towards +y, clockwise as
    // the screen shows it), with half-circle ends; a closed ring once the ends would meet. A radius shorter than half the width gives the disc of radius + width / 2.
    static QPolygonF thickArcPolygon(const QLineF& radiusLine, double sweep, double width);

    // point moved into the rectangle, its right and bottom edges (left + width, top + height) included.
    static QPointF clampToRect(const QPointF& point, const QRectF& rect);
    static QPoint clampToRect(const QPoint& point, const QRect& rect);

    // The square inscribed in the circle of that diameter about the line's midpoint.
    static QRectF squareAroundMidpoint(const QLineF& line, double diameter);
    // The quadrilateral from the line down to 20 below its first point, shifted 5 to the right.
    static QPolygonF lineBandPolygon(const QLineF& line);

    // The direction from `from` to `to`, 0 up to 360, growing from +x towards +y; 0 when the two
    // lie closer than a thousandth along both axes.
    static double vectorAngle(const QPointF& from, const QPointF& to);
    // How far the direction turned since lastAngle, across 0/360 the short way round; stores the
    // new direction in lastAngle. 0, lastAngle kept, when the two points are that close.
    static double vectorAngleChange(const QPointF& from, const QPointF& to, double& lastAngle);

    // Takes out each point within 1e-12 of the one kept before it; the first point stays.
    static void removeRepeatedPoints(QVector<QPointF>& points);
};
