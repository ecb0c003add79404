#pragma once
// Drawing helpers of the figure kinds: points at fractions of a box, closed polygons, edge lists,
// the halves of an ellipse and regular shapes fitted into a box. Item coordinates throughout.

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <initializer_list>

namespace FigureGeometry {

// The point at (fx, fy) of the box's width and height from its top-left corner.
QPointF at(const QRectF& box, double fx, double fy);
QPainterPath closedPolygon(const QPolygonF& corners);
QPainterPath closedPolygon(std::initializer_list<QPointF> corners);
QPainterPath lines(std::initializer_list<QLineF> edges);
// The half of the ellipse in box that faces the viewer (the lower one), from its left end to its
// right end; and the half behind (the upper one), from its right end to its left end.
QPainterPath frontHalf(const QRectF& box);
QPainterPath backHalf(const QRectF& box);
// Adds the front half to path, continuing it from the ellipse's left end.
void continueWithFrontHalf(QPainterPath& path, const QRectF& box);
// A regular polygon of that many corners on the unit circle: a corner on top for an odd count, a
// flat top for an even one.
QPolygonF regularPolygon(int corners);
// A star of that many points on the unit circle, its inner corners at innerRatio of the radius.
QPolygonF star(int points, double innerRatio);
// shape scaled and moved so that its bounding rectangle is box.
QPolygonF fitted(const QPolygonF& shape, const QRectF& box);

} // namespace FigureGeometry
