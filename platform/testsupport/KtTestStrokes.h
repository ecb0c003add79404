#pragma once
// Strokes as a hand draws them, for the tests of shape recognition (engine and board program): points every few pixels along
// a shape, shaken by a seeded noise of a few pixels, in page coordinates.

#include <QLineF>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>
#include <QtMath>

#include <vector>

namespace KtTestStrokes {

using Stroke = std::vector<QPointF>;

// The corners in order, walked round and back to the first one (closed) or not.
inline Stroke through(const std::vector<QPointF>& corners, bool closed, double noise = 2, quint32 seed = 3)
{
    QRandomGenerator random(seed);
    Stroke stroke;
    std::vector<QPointF> path = corners;
    if (closed)
        path.push_back(corners.front());
    for (size_t i = 1; i < path.size(); ++i) {
        const QLineF edge(path[i - 1], path[i]);
        const int steps = qMax(1, int(edge.length() / 4));
        for (int s = 0; s < steps; ++s)
            stroke.push_back(edge.pointAt(double(s) / steps)
                             + QPointF(random.bounded(2 * noise) - noise, random.bounded(2 * noise) - noise));
    }
    stroke.push_back(path.back());
    return stroke;
}

// An ellipse drawn from its right end round a little past where it began.
inline Stroke ellipse(const QPointF& centre, double rx, double ry, double noise = 3, quint32 seed = 5)
{
    QRandomGenerator random(seed);
    Stroke stroke;
    for (double a = 0; a <= 365; a += 2) {
        const double r = 1 + (random.bounded(2 * noise) - noise) / qMax(rx, ry);
        stroke.push_back(centre + QPointF(rx * r * std::cos(qDegreesToRadians(a)), ry * r * std::sin(qDegreesToRadians(a))));
    }
    return stroke;
}

inline Stroke regularPolygon(const QPointF& centre, double radius, int corners)
{
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double a = qDegreesToRadians(-90 + i * 360.0 / corners);
        points.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return through(points, true);
}

// An arrow in one stroke: the shaft to the tip, back along one barb, to the tip, along the other.
inline Stroke arrow(const QPointF& from, const QPointF& tip)
{
    const QLineF shaft(from, tip);
    QLineF barb = QLineF(tip, from);
    barb.setLength(shaft.length() * 0.2);
    QLineF left = barb, right = barb;
    left.setAngle(barb.angle() + 30);
    right.setAngle(barb.angle() - 30);
    return through({from, tip, left.p2(), tip, right.p2()}, false, 1.5);
}

// Lines back and forth across a box that come back near where they began: no shape at all.
inline Stroke scribble(const QRectF& box, quint32 seed = 11)
{
    QRandomGenerator random(seed);
    std::vector<QPointF> points{box.center()};
    for (int i = 0; i < 24; ++i)
        points.push_back(QPointF(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height())));
    points.push_back(box.center() + QPointF(5, 5));
    return through(points, false, 1);
}

} // namespace KtTestStrokes
