/*
 * Keeps one live stroke per contact id, so several can be drawn at once. A press puts a preview
 * item on the current page, addPoint extends the stroke for moves and the release alike, and the
 * release hands the points to finishStroke. The preview pointer is good only while the stroke's
 * page lives, so the page is checked before the pointer is used.
 */
#include "modes/StrokeMode.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "modes/ContactInput.h"
#include "modes/StrokePreviewItem.h"

StrokeMode::StrokeMode(Board* board)
    : ContactMode(board)
{
}

StrokeMode::~StrokeMode()
{
    for (const Stroke& stroke : qAsConst(m_strokes))
        dropStroke(stroke);
}

void StrokeMode::deactivate()
{
    for (const Stroke& stroke : qAsConst(m_strokes))
        dropStroke(stroke);
    m_strokes.clear();
}

bool StrokeMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    if (!slide)
        return false;
    // An id pressed again before its release loses its old stroke here. For a new id take() gives
    // an empty Stroke, whose null page makes dropStroke do nothing.
    dropStroke(m_strokes.take(contact.id));
    auto* preview = new StrokePreviewItem(strokeColor(), strokeWidth(), scenePos);
    slide->addItem(preview);
    m_strokes.insert(contact.id, Stroke{slide, {scenePos}, preview, contact.touch});
    return true;
}

bool StrokeMode::cancelTouches()
{
    return cancelTouchContacts(m_strokes, [this](const Stroke& stroke) { dropStroke(stroke); });
}

bool StrokeMode::addPoint(int id, const QPointF& scenePos)
{
    auto it = m_strokes.find(id);
    if (it == m_strokes.end())
        return false;
    // A repeat of the last position is not stored, so a tap in place ends with the single press
    // point.
    if (it->points.last() != scenePos) {
        it->points.append(scenePos);
        if (it->slide)
            it->preview->addPoint(scenePos);
    }
    return true;
}

bool StrokeMode::move(const Contact& contact, const QPointF& scenePos)
{
    return addPoint(contact.id, scenePos);
}

bool StrokeMode::release(const Contact& contact, const QPointF& scenePos)
{
    if (!addPoint(contact.id, scenePos))
        return false;
    const Stroke stroke = m_strokes.take(contact.id);
    // A page that went away meanwhile took the stroke with it.
    if (stroke.slide)
        finishStroke(stroke.slide, stroke.points);
    dropStroke(stroke);
    return true;
}

void StrokeMode::dropStroke(const Stroke& stroke)
{
    // A page that went away took the preview with it.
    if (stroke.slide)
        delete stroke.preview;
}
