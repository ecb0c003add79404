#include "modes/PixelEraserMode.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "modes/ErasableOutline.h"

#include <QGraphicsItem>
#include <QVector>
#include <QtMath>

namespace {

// The eraser's side when the state holds none that can be used, in screen pixels.
constexpr double kFallbackSide = 30;

} // namespace

PixelEraserMode::PixelEraserMode(Board* board)
    : ContactMode(board)
{
}

Q_CANVAS_ENUM::ModeType PixelEraserMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_PixelEraser;
}

void PixelEraserMode::deactivate()
{
    // What was cut stays cut and can be undone.
    for (Stroke& stroke : m_strokes)
        finish(stroke);
    m_strokes.clear();
    updateBusy();
}

bool PixelEraserMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    if (!slide)
        return false;
    if (m_strokes.contains(contact.id))
        finish(m_strokes[contact.id]);
    Stroke& stroke = m_strokes[contact.id];
    stroke = Stroke{slide, scenePos, {}, {}, contact.touch};
    updateBusy();
    eraseAlong(stroke, scenePos);
    return true;
}

bool PixelEraserMode::move(const Contact& contact, const QPointF& scenePos)
{
    auto it = m_strokes.find(contact.id);
    if (it == m_strokes.end())
        return false;
    eraseAlong(*it, scenePos);
    return true;
}

bool PixelEraserMode::release(const Contact& contact, const QPointF& scenePos)
{
    auto it = m_strokes.find(contact.id);
    if (it == m_strokes.end())
        return false;
    eraseAlong(*it, scenePos);
    finish(*it);
    m_strokes.erase(it);
    updateBusy();
    return true;
}

bool PixelEraserMode::cancelTouches()
{
    const bool cancelled = cancelTouchContacts(m_strokes, [this](Stroke& stroke) { finish(stroke); });
    updateBusy();
    return cancelled;
}

void PixelEraserMode::eraseAlong(Stroke& stroke, const QPointF& scenePos)
{
    Slide* slide = stroke.slide;
    if (!slide || slide != board()->scene())
        return;
    const double zoom = board()->transform().m11();
    double side = board()->boardState()->pointEraserSize().width();
    if (!qIsFinite(side) || side <= 0)
        side = kFallbackSide;
    side /= zoom > 0 ? zoom : 1.0;
    // Squares along the way, at most half a side apart, so that a quick stroke leaves no gaps.
    const QPointF from = stroke.last;
    const int steps = qMax(1, qCeil(QLineF(from, scenePos).length() / (side / 2)));
    QVector<QRectF> squares;
    squares.reserve(steps);
    QRectF way;
    for (int i = 1; i <= steps; ++i) {
        const QPointF at = from + (scenePos - from) * (double(i) / steps);
        const QRectF square(at.x() - side / 2, at.y() - side / 2, side, side);
        squares.append(square);
        way |= square;
    }
    stroke.last = scenePos;

    // The strokes first: cutting one deletes segments that the list of items still names.
    QList<QGraphicsItem*> met;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : slide->items(way, Qt::IntersectsItemBoundingRect)) {
        // A stroke is met through its segments; a stroke inside a group is left alone.
        QGraphicsItem* top = pageElementOf(item);
        if (!top || seen.contains(top) || !ErasableOutline::isErasable(top) || stroke.emptied.contains(top))
            continue;
        seen.insert(top);
        met.append(top);
    }
    QList<IElement*> emptied;
    QList<QGraphicsItem*> cut;
    for (QGraphicsItem* top : qAsConst(met)) {
        const ErasableOutline before = ErasableOutline::of(top);
        const QTransform toScene = top->sceneTransform();
        const QRectF reach = before.reach(toScene);
        QVector<QRectF> near;
        for (const QRectF& square : qAsConst(squares))
            if (square.intersects(reach))
                near.append(square);
        if (near.isEmpty())
            continue;
        // A copy shares the segments until something is cut.
        ErasableOutline outline = before;
        if (!outline.erase(toScene, near))
            continue;
        auto change = stroke.changes.find(top);
        if (change == stroke.changes.end())
            change = stroke.changes.insert(top, {before, outline});
        else
            change->after = outline;
        if (outline.isEmpty()) {
            // The stroke leaves the page whole: taking its segments out one by one first would
            // cost more than the rest of the move, and undoing puts back the outline it had.
            stroke.emptied.insert(top);
            emptied.append(dynamic_cast<IElement*>(top));
            continue;
        }
        outline.applyTo(top, &cut);
    }
    ErasableOutline::discardCut(slide, cut);
    if (!emptied.isEmpty())
        slide->remove(emptied, false);
}

void PixelEraserMode::finish(Stroke& stroke)
{
    if (!stroke.slide || stroke.changes.isEmpty())
        return;
    QList<IElement*> erasered;
    for (auto it = stroke.changes.cbegin(); it != stroke.changes.cend(); ++it)
        if (!stroke.emptied.contains(it.key()))
            erasered.append(dynamic_cast<IElement*>(it.key()));
    if (!erasered.isEmpty())
        emit stroke.slide->elementsEraseredEvent(stroke.slide->getID(), erasered);
    board()->undoManager()->push(new EraseAction(stroke.slide, stroke.changes, stroke.emptied));
    stroke.changes.clear();
    stroke.emptied.clear();
}

void PixelEraserMode::updateBusy()
{
    // An eraser stroke under way has not yet become what the page keeps.
    board()->boardState()->m_bBusy = !m_strokes.isEmpty();
}
