/*
 * Computes points and paths for the figure kinds from a box, without keeping any state. Unit
 * shapes such as polygons and stars are made around the origin with y pointing down, and fitted()
 * then stretches them to a box.
 */
#include "elements/FigureGeometry.h"

#include <QtMath>

namespace FigureGeometry {

QPointF at(const QRectF& box, double fx, double fy)
{
    return QPointF(box.x() + fx * box.width(), box.y() + fy * box.height());
}

QPainterPath closedPolygon(const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    // addPolygon() leaves the path open at the last corner; closing it adds the final side.
    path.closeSubpath();
    return path;
}

QPainterPath closedPolygon(std::initializer_list<QPointF> corners)
{
    return closedPolygon(QPolygonF(QVector<QPointF>(corners)));
}

QPainterPath lines(std::initializer_list<QLineF> edges)
{
    QPainterPath path;
    for (const QLineF& edge : edges) {
        // Each edge starts its own subpath, so no line joins one edge to the next.
        path.moveTo(edge.p1());
        path.lineTo(edge.p2());
    }
    return path;
}

// Qt's angles run counter-clockwise on the screen from 3 o'clock: 180 to 360 passes the bottom.
QPainterPath frontHalf(const QRectF& box)
{
    QPainterPath path;
    path.arcMoveTo(box, 180);
    path.arcTo(box, 180, 180);
    return path;
}

QPainterPath backHalf(const QRectF& box)
{
    QPainterPath path;
    path.arcMoveTo(box, 0);
    path.arcTo(box, 0, 180);
    return path;
}

void continueWithFrontHalf(QPainterPath& path, const QRectF& box)
{
    // arcTo() first draws a line from the current point to the arc's start, so a path that ends
    // elsewhere gains an extra line.
    path.arcTo(box, 180, 180);
}

QPolygonF regularPolygon(int corners)
{
    QPolygonF polygon;
    // Angle -90 is the top. Six corners start at -60 and end at 240, which leaves a flat side
    // between those two.
    const double first = -90 + (corners % 2 == 0 ? 180.0 / corners : 0);
    for (int i = 0; i < corners; ++i) {
        const double angle = qDegreesToRadians(first + i * 360.0 / corners);
        polygon.append(QPointF(std::cos(angle), std::sin(angle)));
    }
    return polygon;
}

QPolygonF star(int points, double innerRatio)
{
    QPolygonF polygon;
    // Even steps are tips and odd ones inner corners: five points give ten corners, 36 degrees
    // apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = qDegreesToRadians(-90 + i * 180.0 / points);
        const double radius = i % 2 == 0 ? 1 : innerRatio;
        polygon.append(QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return polygon;
}

QPolygonF fitted(const QPolygonF& shape, const QRectF& box)
{
    const QRectF bounds = shape.boundingRect();
    // A shape without width or height cannot be scaled, as the division below would be by zero;
    // the result is empty.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return QPolygonF();
    QPolygonF result;
    result.reserve(shape.size());
    // Width and height scale separately, so proportions can change: with bounds from -1 to 1, x =
    // 0.5 lands at 0.75 of the box width.
    for (const QPointF& p : shape)
        result.append(QPointF(box.x() + (p.x() - bounds.x()) / bounds.width() * box.width(),
                              box.y() + (p.y() - bounds.y()) / bounds.height() * box.height()));
    return result;
}

} // namespace FigureGeometry
