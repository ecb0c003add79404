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
    if (!slide || m_pressId != kNone || elementAt(scenePos))
        return false;
    m_pressId = contact.id;
    m_pressTouch = contact.touch;
    auto* text = new TextElement;
    text->setPos(scenePos);
    slide->add(text, false);
    board()->undoManager()->push(new AddAction(slide, text));
    board()->setSelected(text, true);
    if (ISceneElementFrame* frame = slide->sceneElementFrame()) {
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
    return contact.id == m_pressId;
}

bool TextMode::release(const Contact& contact, const QPointF&)
{
    if (contact.id != m_pressId)
        return false;
    m_pressId = kNone;
    return true;
}

bool TextMode::cancelTouches()
{
    if (m_pressId == kNone || !m_pressTouch)
        return false;
    m_pressId = kNone;
    return true;
}
