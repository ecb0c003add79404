/*
 * Smooths a row of points into pieces that can be painted one at a time as the points arrive.
 * Fitted pieces run between the midpoints of neighbouring points, with the point between them as
 * control, so a later point never alters an earlier piece.
 */
#include "platform/stylus/InkCurve.h"

namespace Platform::Stylus {
namespace {

QPointF middle(const QPointF& a, const QPointF& b)
{
    return (a + b) / 2.0;
}

CurvePiece straight(const QPointF& from, const QPointF& to)
{
    return CurvePiece{from, to, false, QPointF()};
}

} // namespace

// The index must lie within points. Fitted (0,0), (10,0), (20,10) give a line to (5,0) at index 1,
// then a curve to (15,5) with control (10,0) at index 2; curveEnd adds the line to (20,10).
CurvePiece curvePiece(const QVector<QPointF>& points, int index, bool fitted)
{
    const QVector<QPointF>& p = points;
    if (index == 0)
        return straight(p[0], p[0]);
    if (!fitted)
        return straight(p[index - 1], p[index]);
    if (index == 1)
        return straight(p[0], middle(p[0], p[1]));
    return CurvePiece{middle(p[index - 2], p[index - 1]), middle(p[index - 1], p[index]), true, p[index - 1]};
}

bool curveEnd(const QVector<QPointF>& points, CurvePiece* end)
{
    if (points.size() < 2)
        return false;
    *end = straight(middle(points[points.size() - 2], points.last()), points.last());
    return true;
}

void addPiece(QPainterPath& path, const CurvePiece& piece)
{
    // A piece that continues the previous one joins it without a new subpath. QPainterPath drops a
    // line to its own position, hence the tiny offset that keeps a dot.
    if (path.isEmpty() || path.currentPosition() != piece.from)
        path.moveTo(piece.from);
    if (piece.curved)
        path.quadTo(piece.control, piece.to);
    else if (piece.to == piece.from)
        path.lineTo(piece.to + QPointF(0.001, 0));
    else
        path.lineTo(piece.to);
}

QPainterPath fittedCurve(const QVector<QPointF>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    if (points.size() == 1) {
        addPiece(path, curvePiece(points, 0, true));
        return path;
    }
    for (int i = 1; i < points.size(); ++i)
        addPiece(path, curvePiece(points, i, true));
    CurvePiece end;
    if (curveEnd(points, &end))
        addPiece(path, end);
    return path;
}

} // namespace Platform::Stylus
