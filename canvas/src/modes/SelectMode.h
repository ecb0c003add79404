#pragma once
// Mode 1: a click on an element selects it (with Ctrl it is added to or taken from the
// selection); a drag from the empty page draws a rubber band, and at the release every element it
// touches is selected, several of them together in the frame's item group. The selection goes
// through Board::setSelected, so that the frames follow; leaving the mode drops it. A press on
// the shown frame's handles, or on a selected element, drags through the frame: move, scale,
// turn, one undo step per drag.

#include "modes/ContactMode.h"

#include <QPointer>

class IElementFrame;
class QMouseEvent;
class SceneElementFrame;
class SelectionBand;
class Slide;

class SelectMode : public ContactMode
{
public:
    explicit SelectMode(Board* board);
    ~SelectMode() override;

    Q_CANVAS_ENUM::ModeType modeType() const override;
    void deactivate() override;
    // Ends the press under way (a drag, a band) and keeps the selection and the text editing.
    void releaseInput();
    // A pinch scales the shown frame's selection.
    bool handleEvent(QEvent* event) override;

protected:
    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact& contact, const QPointF& scenePos) override;
    bool release(const Contact& contact, const QPointF& scenePos) override;
    bool cancelTouches() override;
    bool isFollowing() const override { return m_press.active(); }

private:
    // The page elements selected now, bottom to top.
    QList<QGraphicsItem*> selectedElements() const;
    void dropBand();
    // The frame that is shown, or null: the board's widget frame, or the page's scene frame while
    // its text is not being edited.
    IElementFrame* shownFrame() const;
    // A viewport point in the frame's input coordinates: the widget frame's own, the scene
    // frame's page coordinates.
    QPointF toFrame(IElementFrame* frame, const QPointF& viewportPos) const;
    // The frame that follows the press, while it lives.
    IElementFrame* dragFrame() const;
    bool startFrameDrag(const Contact& contact);
    void endFrameDrag(const QPointF& viewportPos);
    // The scene frame of the current slide, or null.
    SceneElementFrame* sceneFrame() const;
    // Text editing's share of a mouse event: a double click on a text starts editing it; while
    // it is edited, its clicks and drags go to it through the view and a click outside ends it
    // (or is swallowed while the text may not lose the focus).
    enum TextEventRoute { Pass, ToView, Consumed };
    int handleTextEditing(QMouseEvent* event);

    FollowedContact m_press;
    bool m_adding = false;
    QPointF m_bandStart;
    QPointer<Slide> m_bandSlide;
    SelectionBand* m_band = nullptr;
    // The frame follows this press (a handle, the unlock control or a move).
    bool m_frameDrag = false;
    QPointer<QObject> m_dragFrameObject;
    IElementFrame* m_dragFrame = nullptr;
    QPointF m_lastViewportPos;
    // A press inside the edited text, and a press outside it that kept the editing.
    bool m_textPress = false;
    bool m_keptPress = false;
};
