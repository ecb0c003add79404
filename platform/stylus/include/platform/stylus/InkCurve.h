#pragma once
// The curve that fitted ink follows through its points: straight from the first point to the
// middle of the first stretch, then from middle to middle with each point between as control, and
// straight from the last middle to the last point. The live ink paints it piece by piece as the
// points arrive; a finished ink element paints it whole, so that a stroke keeps the shape the
// teacher saw when it is lifted.

#include <QPainterPath>
#include <QPointF>
#include <QVector>

namespace Platform::Stylus {

// One piece of the curve: straight from `from` to `to`, or a quadratic curve through `control`.
struct CurvePiece
{
    QPointF from;
    QPointF to;
    bool curved = false;
    QPointF control;
};

// The piece that the point at `index` adds (the first point: a piece of no length, its dot).
// `fitted` false: the straight stretch from the point before. `index` must be a point's.
CurvePiece curvePiece(const QVector<QPointF>& points, int index, bool fitted);
// The piece that ending a fitted stroke adds; false when there is none (fewer than two points).
bool curveEnd(const QVector<QPointF>& points, CurvePiece* end);
// The path of the piece; a piece of no length is a tiny stretch, so that a round pen paints its dot.
void addPiece(QPainterPath& path, const CurvePiece& piece);

// The whole finished fitted curve through the points, as the live ink painted it.
QPainterPath fittedCurve(const QVector<QPointF>& points);

} // namespace Platform::Stylus
