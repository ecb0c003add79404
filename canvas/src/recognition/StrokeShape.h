#pragma once
// What a hand-drawn stroke resembles: a straight line, an arrow drawn in one stroke (the shaft,
// then the head's barbs at its tip), a circle, an ellipse or a polygon of 3 to 8 corners; or
// nothing. Pure geometry on the stroke's page points, fast enough for a stroke of thousands of
// points at the pen's release.

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <vector>

struct StrokeShape
{
    enum class Kind { None, Line, Arrow, Circle, Ellipse, Polygon };

    Kind kind = Kind::None;
    QLineF line;      // Line and Arrow: from the stroke's start to its end, or to the arrow's tip
    QRectF box;       // Circle (a square), Ellipse and Polygon: the box the figure fills
    int corners = 0;  // Polygon
};

StrokeShape recognizeStroke(const std::vector<QPointF>& points);
