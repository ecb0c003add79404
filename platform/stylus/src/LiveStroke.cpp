/*
 * Paints strokes with a round or rectangular tip, piece by piece, and reports the window area each
 * piece touches. InkLook::from turns the attributes into pixels once; paintSegment and paintEnd
 * then take pieces from the curve code and hand them to paintStretch. Repainting a whole stroke
 * goes through the same two functions, so it matches what was painted live.
 */
#include "LiveStroke.h"

#include "InkDrawingAttributes.h"

#include "platform/stylus/InkCurve.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace Platform::Stylus {
namespace {

// The hull of two copies of the rectangular tip, one at each end of a straight stretch.
QPolygonF sweptRectangle(const QPointF& a, const QPointF& b, double halfWidth, double halfHeight)
{
    QVector<QPointF> corners;
    for (const QPointF& centre : {a, b}) {
        corners << centre + QPointF(-halfWidth, -halfHeight) << centre + QPointF(halfWidth, -halfHeight)
                << centre + QPointF(halfWidth, halfHeight) << centre + QPointF(-halfWidth, halfHeight);
    }
    // The hull is built by a monotone chain, which needs the corners from left to right, ties by
    // y.
    std::sort(corners.begin(), corners.end(), [](const QPointF& p, const QPointF& q) {
        return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
    });
    auto cross = [](const QPointF& o, const QPointF& p, const QPointF& q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    // The lower chain comes first, then the upper one on the way back. Corners that do not turn,
    // duplicates included, are popped: a tip of 2 by 2 moved from (0,0) to (10,0) leaves (-1,-1),
    // (11,-1), (11,1), (-1,1).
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
    // The upper chain ends at the starting corner again, which is dropped.
    hull.resize(k - 1);
    return QPolygonF(hull);
}

// The quadratic Bézier formula: t = 0 gives from, t = 1 gives to.
QPointF pointOn(const CurvePiece& s, double t)
{
    return (1 - t) * (1 - t) * s.from + 2 * (1 - t) * t * s.control + t * t * s.to;
}

// Paints the piece with the stroke's tip and returns the window rectangle it covers.
QRectF paintStretch(QPainter& painter, const InkLook& look, const CurvePiece& stretch)
{
    QPainterPath path;
    addPiece(path, stretch);
    if (look.tip == IPT_Ball) {
        painter.strokePath(path, QPen(look.color, look.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.color);
        // A curve is approximated by eight straight sweeps; a straight piece needs only one.
        constexpr int kSteps = 8;
        const int steps = stretch.curved ? kSteps : 1;
        QPointF last = stretch.from;
        for (int i = 1; i <= steps; ++i) {
            const QPointF next = stretch.curved ? pointOn(stretch, double(i) / steps) : stretch.to;
            painter.drawPolygon(sweptRectangle(last, next, look.width / 2.0, look.height / 2.0));
            last = next;
        }
    }
    // Half the larger tip side plus 2 pixels for soft edges: a tip of 2 by 2 gives 3 on each side.
    // Too small a margin would leave ink unpainted in the window.
    const double margin = std::max(look.width, look.height) / 2.0 + 2.0;
    return path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Source replaces the pixels below instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

} // namespace

InkLook InkLook::from(const InkDrawingValues& values, QSize pixelsPerInch)
{
    InkLook look;
    // Transparency runs against alpha: 0 gives 255, 255 or more gives 0. Tips are at least 1 pixel
    // on each side, so very small sizes stay visible.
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
    // Fully transparent ink is skipped, since in Source mode it would erase the strokes beneath
    // it.
    if (index < 0 || index >= stroke.points.size() || stroke.look.color.alpha() == 0)
        return QRectF();
    prepare(painter);
    return paintStretch(painter, stroke.look, curvePiece(stroke.points, index, stroke.look.fitToCurve));
}

QRectF paintEnd(QPainter& painter, const LiveStroke& stroke)
{
    CurvePiece end;
    // An unfitted stroke already reaches its last point, and a single point has no end piece.
    if (!stroke.look.fitToCurve || stroke.look.color.alpha() == 0 || !curveEnd(stroke.points, &end))
        return QRectF();
    prepare(painter);
    return paintStretch(painter, stroke.look, end);
}

void paintStroke(QPainter& painter, const LiveStroke& stroke, bool finished)
{
    for (int i = 0; i < stroke.points.size(); ++i)
        paintSegment(painter, stroke, i);
    // A live fitted stroke stops halfway to its last point, because the next point may bend it
    // there.
    if (finished)
        paintEnd(painter, stroke);
}

} // namespace Platform::Stylus
