/*
 * Runs one shape drag at a time. A press records the page and the start point in both scene and
 * viewport coordinates; each move builds a whole new figure with figureTo and hands it to the
 * preview; the release builds the last one and gives it to the page with an undo step. stop is the
 * common end for a release, a cancelled touch and deactivation.
 */
#include "modes/ShapeMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/FigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "modes/ShapeFigures.h"
#include "modes/ShapePreview.h"

#include <QLineF>

namespace {

// Shorter drags are taps: they make no figure.
constexpr double kMinDragPixels = 3;

} // namespace

ShapeMode::ShapeMode(Board* board, Q_CANVAS_ENUM::ModeType mode)
    : ContactMode(board)
    , m_mode(mode)
{
}

ShapeMode::~ShapeMode() = default;

Q_CANVAS_ENUM::ModeType ShapeMode::modeType() const
{
    return m_mode;
}

void ShapeMode::deactivate()
{
    stop();
}

ShapePreview* ShapeMode::preview()
{
    if (!m_preview)
        m_preview = new ShapePreview(board());
    return m_preview;
}

void ShapeMode::stop()
{
    m_contact.stop();
    m_slide.clear();
    // Tests the pointer itself, because preview() would make a widget only to clear it.
    if (m_preview)
        m_preview->clear();
}

bool ShapeMode::press(const Contact& contact, const QPointF& scenePos)
{
    // Without a page there is nothing to draw on; a second finger meanwhile is not followed.
    Slide* slide = board()->currentSlide();
    if (!slide || m_contact.active())
        return false;
    m_contact.start(contact);
    m_slide = slide;
    m_pressScene = scenePos;
    m_pressViewport = contact.viewportPos;
    return true;
}

std::unique_ptr<FigureElement> ShapeMode::figureTo(const Contact& contact, const QPointF& scenePos) const
{
    // Measured in viewport pixels, so the zoom does not change what counts as a tap. The distance
    // is taken from the press, so a drag that comes back to within 3 pixels of it loses its figure
    // again.
    if (QLineF(m_pressViewport, contact.viewportPos).length() < kMinDragPixels)
        return nullptr;
    std::unique_ptr<FigureElement> figure(ShapeFigures::newFigure(m_mode, m_pressScene, scenePos));
    if (!figure)
        return nullptr;
    const BoardState* state = board()->boardState();
    ShapeFigures::applyStyle(figure.get(), m_mode, state->figureForegroundColor(), state->figureThickness(),
                             state->figureBackgroundColor());
    return figure;
}

bool ShapeMode::move(const Contact& contact, const QPointF& scenePos)
{
    if (!m_contact.is(contact))
        return false;
    if (!m_slide) {
        preview()->clear();  // the page went away under the drag
        return true;
    }
    std::unique_ptr<FigureElement> figure = figureTo(contact, scenePos);
    if (figure)
        preview()->show(std::move(figure));
    else
        preview()->clear();
    return true;
}

bool ShapeMode::release(const Contact& contact, const QPointF& scenePos)
{
    if (!m_contact.is(contact))
        return false;
    // Copied first, because stop() clears m_slide.
    QPointer<Slide> slide = m_slide;
    std::unique_ptr<FigureElement> figure = figureTo(contact, scenePos);
    stop();
    if (!slide || !figure)
        return true;
    // Ownership leaves the unique_ptr here; the page and then the undo action get the same element
    // pointer.
    FigureElement* placed = figure.release();
    slide->add(placed, false);
    board()->undoManager()->push(new AddAction(slide, placed));
    return true;
}

bool ShapeMode::cancelTouches()
{
    if (!m_contact.cancelTouch())
        return false;
    stop();
    return true;
}
