#include "modes/ErasableOutline.h"

#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "common/QuietRemoval.h"

#include <QGraphicsScene>
#include <QSet>
#include <QTransform>
#include <QVarLengthArray>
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
        const QList<PolygonInkElement*> segments = outlineSegmentsOf(item);
        outline.m_segments.reserve(segments.size());
        for (const PolygonInkElement* segment : segments)
            outline.m_segments.append(Segment{segment->line(), segment->width(), segment->brush(), segment->polygon()});
    }
    return outline;
}

bool ErasableOutline::Segment::shownBy(const PolygonInkElement* element) const
{
    return element->line() == line && element->width() == width && element->brush() == brush
           && element->polygon() == polygon;
}

void ErasableOutline::applyTo(QGraphicsItem* item, QList<QGraphicsItem*>* cut) const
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
    QList<QGraphicsItem*> taken;
    for (int i = 0; i < old.size(); ++i)
        if (!kept[i])
            taken.append(old[i]);
    bool changed = !taken.isEmpty();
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
    if (cut) {
        // Measured again once they are out (discardCut).
        cut->append(taken);
        ink->update();
        return;
    }
    discardCut(ink->scene(), taken);
}

void ErasableOutline::discardCut(QGraphicsScene* scene, QList<QGraphicsItem*>& cut)
{
    QSet<InkElement*> inks;
    for (QGraphicsItem* segment : qAsConst(cut))
        if (auto* ink = dynamic_cast<InkElement*>(segment->parentItem()))
            inks.insert(ink);
    // Out of the scene before they are deleted: the scene's index then drops them from the few
    // cells under them at once, where a deleted item is only marked, and the next item added made
    // the index sweep every cell of the page for it. All at once: each taking out has the scene
    // go through its items once.
    QuietRemoval::removeItems(scene, cut);
    qDeleteAll(cut);
    cut.clear();
    // The group only ever widens its bounds as members arrive.
    for (InkElement* ink : qAsConst(inks)) {
        ink->fitBounds();
        ink->update();
    }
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

bool ErasableOutline::erase(const QTransform& toScene, const QVector<QRectF>& squares)
{
    if (!m_brush)
        return eraseSegments(toScene, squares);
    bool cut = false;
    for (const QRectF& square : squares)
        cut |= erasePoints(toScene, square);
    return cut;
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

namespace {

// The area of a square that cuts a line of the given reach: the ink's round end reaches half its
// width past the line, so the line is cut that far outside the square, and nothing of it shows
// under the eraser.
QRectF cutArea(const QRectF& square, double reach)
{
    return square.adjusted(-reach, -reach, reach, reach);
}

bool meets(const QPointF& p, const QPointF& q, const QRectF& area, double* t0, double* t1)
{
    return area.intersects(QRectF(p, q).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)) && insideInterval(p, q, area, t0, t1);
}

bool meetsAny(const QLineF& line, const QTransform& toScene, double reach, const QVector<QRectF>& squares)
{
    const QPointF p = toScene.map(line.p1());
    const QPointF q = toScene.map(line.p2());
    double t0 = 0;
    double t1 = 0;
    for (const QRectF& square : squares)
        if (meets(p, q, cutArea(square, reach), &t0, &t1))
            return true;
    return false;
}

// A segment is cut into a few pieces: they stay on the stack.
using Pieces = QVarLengthArray<QLineF, 8>;

// The pieces of a segment's line (in the element's units) that are left once the square is cut
// out of each of them, in their order along the line. False when the square misses them all.
bool cutPieces(Pieces& pieces, const QTransform& toScene, double reach, const QRectF& square)
{
    const QRectF area = cutArea(square, reach);
    bool cut = false;
    Pieces left;
    for (int i = 0; i < pieces.size(); ++i) {
        const QLineF line = pieces.at(i);
        const QPointF p = toScene.map(line.p1());
        const QPointF q = toScene.map(line.p2());
        double t0 = 0;
        double t1 = 0;
        if (!meets(p, q, area, &t0, &t1)) {
            if (cut)
                left.append(line);
            continue;
        }
        if (!cut) {
            left.append(pieces.constData(), i);
            cut = true;
        }
        // An affine map keeps the parameters of a line: the pieces are cut in the element's units.
        const std::pair<double, double> parts[2] = {{0.0, t0}, {t1, 1.0}};
        for (const auto& [from, to] : parts) {
            const QLineF piece(line.pointAt(from), line.pointAt(to));
            if (to - from <= 0 || piece.length() < kShortestPiece)
                continue;
            left.append(piece);
        }
    }
    if (cut)
        pieces = left;
    return cut;
}

} // namespace

bool ErasableOutline::eraseSegments(const QTransform& toScene, const QVector<QRectF>& squares)
{
    const double scale = sceneScale(toScene);
    // Segment by segment, each cut by the squares in turn: the same pieces, in the same order, as
    // cutting the whole outline by one square after the other, without copying the segments
    // that no square meets.
    QVector<Segment> kept;
    bool changed = false;
    for (int i = 0; i < m_segments.size(); ++i) {
        // at(), not []: a shared outline is not copied to be read.
        const Segment& s = m_segments.at(i);
        const double reach = s.width * scale / 2;
        bool cut = false;
        Pieces pieces;
        // The pieces are parts of the line: squares that miss the line miss them too.
        if (meetsAny(s.line, toScene, reach, squares)) {
            pieces.append(s.line);
            for (const QRectF& square : squares)
                if (!pieces.isEmpty())
                    cut |= cutPieces(pieces, toScene, reach, square);
        }
        if (!cut) {
            if (changed)
                kept.append(s);
            continue;
        }
        if (!changed) {
            kept.reserve(m_segments.size() + 8);
            for (int j = 0; j < i; ++j)
                kept.append(m_segments.at(j));
            changed = true;
        }
        for (const QLineF& piece : qAsConst(pieces))
            kept.append(Segment{piece, s.width, s.brush, QPolygonF()});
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
