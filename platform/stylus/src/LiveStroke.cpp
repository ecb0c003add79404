#include "LiveStroke.h"

#include "InkDrawingAttributes.h"

#include "platform/stylus/ScreenMetrics.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace Platform::Stylus {
namespace {

QPointF middle(const QPointF& a, const QPointF& b)
{
    return (a + b) / 2.0;
}

// The hull of two copies of the rectangular tip, one at each end of a straight stretch.
QPolygonF sweptRectangle(const QPointF& a, const QPointF& b, double halfWidth, double halfHeight)
{
    QVector<QPointF> corners;
    for (const QPointF& centre : {a, b}) {
        corners << centre + QPointF(-halfWidth, -halfHeight) << centre + QPointF(halfWidth, -halfHeight)
                << centre + QPointF(halfWidth, halfHeight) << centre + QPointF(-halfWidth, halfHeight);
    }
    std::sort(corners.begin(), corners.end(), [](const QPointF& p, const QPointF& q) {
        return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
    });
    auto cross = [](const QPointF& o, const QPointF& p, const QPointF& q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    QVector<QPointF> hull(2 * corners.size());
    int k = 0;
    for (const QPointF& p : corners) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (int i = corners.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0)
            --k;
        hull[k++] = corners[i];
    }
    hull.resize(k - 1);
    return QPolygonF(hull);
}

// One stretch of a stroke: straight from `from` to `to`, or a quadratic curve through `control`.
struct Stretch
{
    QPointF from;
    QPointF to;
    bool curved = false;
    QPointF control;
};

Stretch straight(const QPointF& from, const QPointF& to)
{
    return Stretch{from, to, false, QPointF()};
}

QPointF pointOn(const Stretch& s, double t)
{
    return (1 - t) * (1 - t) * s.from + 2 * (1 - t) * t * s.control + t * t * s.to;
}

// Paints the stretch with the stroke's tip and returns the window rectangle it covers.
QRectF paintStretch(QPainter& painter, const InkLook& look, const Stretch& stretch)
{
    QPainterPath path(stretch.from);
    if (stretch.curved)
        path.quadTo(stretch.control, stretch.to);
    else if (stretch.to == stretch.from)
        path.lineTo(stretch.to + QPointF(0.001, 0));   // a zero-length stretch paints the tip's dot
    else
        path.lineTo(stretch.to);
    if (look.tip == IPT_Ball) {
        painter.strokePath(path, QPen(look.color, look.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.color);
        constexpr int kSteps = 8;
        const int steps = stretch.curved ? kSteps : 1;
        QPointF last = stretch.from;
        for (int i = 1; i <= steps; ++i) {
            const QPointF next = stretch.curved ? pointOn(stretch, double(i) / steps) : stretch.to;
            painter.drawPolygon(sweptRectangle(last, next, look.width / 2.0, look.height / 2.0));
            last = next;
        }
    }
    const double margin = std::max(look.width, look.height) / 2.0 + 2.0;
    return path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

} // namespace

InkLook InkLook::from(const InkDrawingValues& values, QSize pixelsPerInch)
{
    InkLook look;
    const int alpha = 255 - std::clamp(values.transparency, 0, 255);
    look.color = colorFromBgr(values.colorBgr, alpha);
    look.width = std::max(1.0, himetricToPixels(values.width, pixelsPerInch.width()));
    look.height = std::max(1.0, himetricToPixels(values.height, pixelsPerInch.height()));
    look.tip = values.penTip;
    look.fitToCurve = values.fitToCurve;
    return look;
}

QRectF paintSegment(QPainter& painter, const LiveStroke& stroke, int index)
{
    const QVector<QPointF>& p = stroke.points;
    if (index < 0 || index >= p.size() || stroke.look.color.alpha() == 0)
        return QRectF();
    prepare(painter);
    Stretch stretch;
    if (index == 0) {
        stretch = straight(p[0], p[0]);
    } else if (!stroke.look.fitToCurve) {
        stretch = straight(p[index - 1], p[index]);
    } else if (index == 1) {
        stretch = straight(p[0], middle(p[0], p[1]));
    } else {
        // Through the midpoints, with each point as control: the curve follows the points smoothly.
        stretch = Stretch{middle(p[index - 2], p[index - 1]), middle(p[index - 1], p[index]), true, p[index - 1]};
    }
    return paintStretch(painter, stroke.look, stretch);
}

QRectF paintEnd(QPainter& painter, const LiveStroke& stroke)
{
    const QVector<QPointF>& p = stroke.points;
    if (!stroke.look.fitToCurve || p.size() < 2 || stroke.look.color.alpha() == 0)
        return QRectF();
    prepare(painter);
    return paintStretch(painter, stroke.look, straight(middle(p[p.size() - 2], p.last()), p.last()));
}

void paintStroke(QPainter& painter, const LiveStroke& stroke, bool finished)
{
    for (int i = 0; i < stroke.points.size(); ++i)
        paintSegment(painter, stroke, i);
    if (finished)
        paintEnd(painter, stroke);
}

} // namespace Platform::Stylus
