/*
 * Each contact owns one entry in m_strokes, keyed by its id, from press to release. Press, move
 * and release pass their point to eraseAlong, which takes off what lies between the stroke's last
 * point and the new one and notes it in the stroke. finish then turns the noted set into the undo
 * step, whether the stroke ends by release, by deactivation, by cancelled touches or by a new
 * press with the same id.
 */
#include "modes/ObjectEraserMode.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/RemoveAction.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "modes/ContactInput.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

// Width of the eraser's way, in viewport pixels, whatever the zoom.
constexpr double kObjectEraserWidth = 16.0;

} // namespace

ObjectEraserMode::ObjectEraserMode(Board* board)
    : ContactMode(board)
{
}

Q_CANVAS_ENUM::ModeType ObjectEraserMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_ObjectEraser;
}

void ObjectEraserMode::deactivate()
{
    // What was taken off stays off and can be undone.
    for (const Stroke& stroke : qAsConst(m_strokes))
        finish(stroke);
    m_strokes.clear();
}

bool ObjectEraserMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    if (!slide)
        return false;
    // If the id still has a stroke, that one is closed first, so its removals keep their own undo
    // step. For a new id take() gives a default Stroke, whose null slide makes finish return at
    // once.
    finish(m_strokes.take(contact.id));
    Stroke& stroke = m_strokes[contact.id];
    stroke = Stroke{slide, scenePos, {}, contact.touch};
    eraseAlong(stroke, scenePos);
    return true;
}

bool ObjectEraserMode::move(const Contact& contact, const QPointF& scenePos)
{
    auto it = m_strokes.find(contact.id);
    if (it == m_strokes.end())
        return false;
    eraseAlong(*it, scenePos);
    return true;
}

bool ObjectEraserMode::release(const Contact& contact, const QPointF& scenePos)
{
    auto it = m_strokes.find(contact.id);
    if (it == m_strokes.end())
        return false;
    eraseAlong(*it, scenePos);
    finish(m_strokes.take(contact.id));
    return true;
}

bool ObjectEraserMode::cancelTouches()
{
    // What a cancelled stroke took off stays off and can be undone.
    return cancelTouchContacts(m_strokes, [this](const Stroke& stroke) { finish(stroke); });
}

void ObjectEraserMode::eraseAlong(Stroke& stroke, const QPointF& scenePos)
{
    Slide* slide = stroke.slide;
    // The QPointer is null once the slide is deleted, and another page may be shown by now; then
    // nothing more is erased, but what the stroke already holds stays for finish.
    if (!slide || slide != board()->scene())
        return;
    const double zoom = board()->transform().m11();
    QPainterPath way(stroke.last);
    way.lineTo(scenePos);
    QPainterPathStroker stroker;
    // The way is in scene units, so the width is divided by the zoom: at zoom 2 it is 16 / 2 = 8
    // units, still 16 pixels on screen.
    stroker.setWidth(kObjectEraserWidth / (zoom > 0 ? zoom : 1.0));
    stroker.setCapStyle(Qt::RoundCap);
    // A path of no length has no outline: a tap erases a round spot.
    const QPainterPath area = stroke.last == scenePos
        ? [&] { QPainterPath spot; spot.addEllipse(scenePos, stroker.width() / 2, stroker.width() / 2); return spot; }()
        : stroker.createStroke(way);
    stroke.last = scenePos;

    QList<IElement*> touched;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : slide->items(area, Qt::IntersectsItemShape)) {
        QGraphicsItem* top = pageElementOf(item);
        if (!top || seen.contains(top))
            continue;
        // Several items hit by the area can lead to the same page element, which must be removed
        // only once.
        seen.insert(top);
        touched.append(dynamic_cast<IElement*>(top));
    }
    if (touched.isEmpty())
        return;
    for (IElement* e : qAsConst(touched))
        stroke.erased.insert(e->graphicsItem());
    slide->remove(touched, false);
}

void ObjectEraserMode::finish(const Stroke& stroke)
{
    if (!stroke.slide || stroke.erased.isEmpty())
        return;
    board()->undoManager()->push(new RemoveAction(stroke.slide, stroke.erased));
}
