#include "modes/ErasableOutline.h"

#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsScene>
#include <QTransform>
#include <QVector>
#include <QtMath>

#include <utility>

namespace {

// A piece shorter than this (in the element's units) is not worth a segment.
constexpr double kShortestPiece = 0.01;

// The part of the line from p to q (as parameters 0 to 1) inside the rectangle, by Liang and Barsky.
// False when the line misses it.
bool insideInterval(const QPointF& p, const QPointF& q, const QRectF& rect, double* t0, double* t1)
{
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double edges[4][2] = {{-dx, p.x() - rect.left()},
                                {dx, rect.right() - p.x()},
                                {-dy, p.y() - rect.top()},
                                {dy, rect.bottom() - p.y()}};
    double from = 0;
    double to = 1;
    for (const auto& edge : edges) {
        const double direction = edge[0];
        const double distance = edge[1];
        if (qFuzzyIsNull(direction)) {
            if (distance < 0)
                return false;
            continue;
        }
        const double t = distance / direction;
        if (direction < 0)
            from = qMax(from, t);
        else
            to = qMin(to, t);
        if (from > to)
            return false;
    }
    *t0 = from;
    *t1 = to;
    return true;
}

// How much the element's units grow on the way to the scene.
double sceneScale(const QTransform& toScene)
{
    return qSqrt(qAbs(toScene.determinant()));
}

QList<PolygonInkElement*> outlineSegmentsOf(const QGraphicsItem* ink)
{
    QList<PolygonInkElement*> segments;
    for (QGraphicsItem* child : ink->childItems())
        if (child->type() == Q_CANVAS_ENUM::ElementType_PolygonInk)
            segments.append(static_cast<PolygonInkElement*>(child));
    return segments;
}

} // namespace

bool ErasableOutline::isErasable(const QGraphicsItem* item)
{
    return item
           && (item->type() == Q_CANVAS_ENUM::ElementType_Ink || item->type() == Q_CANVAS_ENUM::ElementType_WritingBrush);
}

ErasableOutline ErasableOutline::of(const QGraphicsItem* item)
{
    ErasableOutline outline;
    if (const auto* brush = dynamic_cast<const MaoBiGraphicsElement*>(item)) {
        outline.m_brush = true;
        outline.m_points = brush->points();
        return outline;
    }
    if (item && item->type() == Q_CANVAS_ENUM::ElementType_Ink) {
        for (const PolygonInkElement* segment : outlineSegmentsOf(item))
            outline.m_segments.append(Segment{segment->line(), segment->width(), segment->brush(), segment->polygon()});
    }
    return outline;
}

bool ErasableOutline::Segment::shownBy(const PolygonInkElement* element) const
{
    return element->line() == line && element->width() == width && element->brush() == brush
           && element->polygon() == polygon;
}

void ErasableOutline::applyTo(QGraphicsItem* item) const
{
    if (auto* brush = dynamic_cast<MaoBiGraphicsElement*>(item)) {
        brush->setPoints(m_points);
        return;
    }
    auto* ink = dynamic_cast<InkElement*>(item);
    if (!ink)
        return;
    // The segments that the outline keeps stay as they are; only those cut are replaced by their
    // pieces, in the place of the stroke where they were (the order in which it is painted).
    const QList<PolygonInkElement*> old = outlineSegmentsOf(ink);
    QVector<PolygonInkElement*> shown;
    QVector<bool> made;
    QVector<bool> kept(old.size(), false);
    int next = 0;
    for (const Segment& s : m_segments) {
        int match = next;
        while (match < old.size() && !s.shownBy(old[match]))
            ++match;
        if (match < old.size()) {
            kept[match] = true;
            shown.append(old[match]);
            made.append(false);
            next = match + 1;
            continue;
        }
        auto* segment = new PolygonInkElement(s.line, s.width, false, false);
        segment->setBrush(s.brush);
        if (!s.polygon.isEmpty())
            segment->setPolygon(s.polygon);
        shown.append(segment);
        made.append(true);
    }
    bool changed = false;
    for (int i = 0; i < old.size(); ++i) {
        if (kept[i])
            continue;
        changed = true;
        // Out of the scene before it is deleted: the scene's index then drops it from the few
        // cells under it at once, where a deleted item is only marked, and the next item added
        // (the first new segment) made the index sweep every cell of the page for it.
        if (QGraphicsScene* scene = old[i]->scene())
            scene->removeItem(old[i]);
        delete old[i];
    }
    PolygonInkElement* following = nullptr;
    for (int i = shown.size() - 1; i >= 0; --i) {
        if (!made[i]) {
            following = shown[i];
            continue;
        }
        changed = true;
        ink->addToGroup(shown[i]);
        shown[i]->setInkElement(ink);
        if (following)
            shown[i]->stackBefore(following);
        following = shown[i];
    }
    if (!changed)
        return;
    // The group only ever widens its bounds as members arrive: taking the last one out and in again
    // measures them anew (and keeps the order in which the stroke is painted).
    if (!shown.isEmpty()) {
        ink->removeFromGroup(shown.last());
        ink->addToGroup(shown.last());
    }
    ink->update();
}

bool ErasableOutline::isEmpty() const
{
    if (m_brush) {
        for (const PointNode& p : m_points)
            if (p.width > 0)
                return false;
        return true;
    }
    return m_segments.isEmpty();
}

bool ErasableOutline::erase(const QTransform& toScene, const QRectF& square)
{
    return m_brush ? erasePoints(toScene, square) : eraseSegments(toScene, square);
}

QRectF ErasableOutline::reach(const QTransform& toScene) const
{
    const double scale = sceneScale(toScene);
    QRectF reach;
    // As far out as erase() looks, and a pixel more: what lies outside is never cut.
    if (m_brush) {
        for (const PointNode& p : m_points) {
            const double margin = qMax(p.width, 0.0) * scale / 2 + 1;
            const QPointF at = toScene.map(p.pt);
            reach |= QRectF(at, at).adjusted(-margin, -margin, margin, margin);
        }
        return reach;
    }
    for (const Segment& s : m_segments) {
        const double margin = s.width * scale / 2 + 1;
        reach |= QRectF(toScene.map(s.line.p1()), toScene.map(s.line.p2())).normalized().adjusted(-margin, -margin, margin, margin);
    }
    return reach;
}

bool ErasableOutline::eraseSegments(const QTransform& toScene, const QRectF& square)
{
    const double scale = sceneScale(toScene);
    bool changed = false;
    QList<Segment> kept;
    kept.reserve(m_segments.size());
    for (const Segment& s : qAsConst(m_segments)) {
        // The ink's round end reaches half its width past the line: the line is cut that far
        // outside the square, so that nothing of it shows under the eraser.
        const double reach = s.width * scale / 2;
        const QRectF area = square.adjusted(-reach, -reach, reach, reach);
        const QPointF p = toScene.map(s.line.p1());
        const QPointF q = toScene.map(s.line.p2());
        double t0 = 0;
        double t1 = 0;
        if (!area.intersects(QRectF(p, q).normalized().adjusted(-0.5, -0.5, 0.5, 0.5))
            || !insideInterval(p, q, area, &t0, &t1)) {
            kept.append(s);
            continue;
        }
        changed = true;
        // An affine map keeps the parameters of a line: the pieces are cut in the element's units.
        const std::pair<double, double> pieces[2] = {{0.0, t0}, {t1, 1.0}};
        for (const auto& [from, to] : pieces) {
            const QLineF piece(s.line.pointAt(from), s.line.pointAt(to));
            if (to - from <= 0 || piece.length() < kShortestPiece)
                continue;
            kept.append(Segment{piece, s.width, s.brush, QPolygonF()});
        }
    }
    if (changed)
        m_segments = std::move(kept);
    return changed;
}

bool ErasableOutline::erasePoints(const QTransform& toScene, const QRectF& square)
{
    const double scale = sceneScale(toScene);
    bool changed = false;
    QList<PointNode> kept;
    kept.reserve(m_points.size());
    for (const PointNode& p : qAsConst(m_points)) {
        const double reach = qMax(p.width, 0.0) * scale / 2;
        const bool under = p.width > 0 && square.adjusted(-reach, -reach, reach, reach).contains(toScene.map(p.pt));
        if (!under) {
            kept.append(p);
            continue;
        }
        changed = true;
        // A run of erased points leaves one break behind: the outline is not joined across it.
        if (!kept.isEmpty() && kept.last().width > 0)
            kept.append(PointNode{p.pt, 0});
    }
    if (changed)
        m_points = std::move(kept);
    return changed;
}
