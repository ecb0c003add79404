/*
 * A press does all the work here: it makes the element, records the undo step and starts the
 * editing. The later move and release only answer whether they belong to the contact held in
 * m_press, so other contacts are turned down.
 */
#include "modes/TextMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/ISceneElementFrame.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "modes/ContactInput.h"

TextMode::TextMode(Board* board)
    : ContactMode(board)
{
}

Q_CANVAS_ENUM::ModeType TextMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_TextEditor;
}

bool TextMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    // One new box per press, and none while another contact is down.
    if (!slide || m_press.active() || elementAt(scenePos))
        return false;
    // Claimed only after the checks, so a refused press leaves m_press idle and its move and
    // release are refused too.
    m_press.start(contact);
    auto* text = new TextElement;
    text->setPos(scenePos);
    slide->add(text, false);
    auto* added = new AddAction(slide, text);
    text->setCreationStep(added);
    board()->undoManager()->push(added);
    board()->setSelected(text, true);
    if (ISceneElementFrame* frame = slide->sceneElementFrame()) {
        // The frame must hold the box first, since textItemBeginEdit is not told which element to
        // edit.
        frame->setDelegated(text);
        frame->textItemBeginEdit();
    } else {
        text->setTextInteractionFlags(Qt::TextEditorInteraction);
        text->setFocus(Qt::MouseFocusReason);
    }
    return true;
}

bool TextMode::move(const Contact& contact, const QPointF&)
{
    return m_press.is(contact);
}

bool TextMode::release(const Contact& contact, const QPointF&)
{
    if (!m_press.is(contact))
        return false;
    m_press.stop();
    return true;
}

// Only the contact is let go; a box already placed stays, with its undo step.
bool TextMode::cancelTouches()
{
    return m_press.cancelTouch();
}
