/*
 * Keeps a selection rectangle and its handle buttons laid over one item of a slide, in page
 * coordinates. Choosing an item, a drag step and locking lead to updateFrame(), which takes the
 * rectangle from the item's scene bounds and shows the handles its element allows. Pointer input
 * goes to FrameDragInput, which asks back through DragHost for hit tests, geometry and the undo
 * step. Hit testing reads the buttons as updateFrame() left them, so the layout must be current
 * before a press. Text editing is separate state, ended before the framed item changes and on
 * deselecting or locking.
 */
#include "canvas/SceneElementFrame.h"

#include "canvas/Board.h"
#include "canvas/ChangeItemTransformAction.h"
#include "canvas/IElement.h"
#include "canvas/KrivoIntermediateElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RemoveAction.h"
#include "canvas/SceneFrameButton.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "common/Rendering.h"
#include "frames/FrameDragInput.h"

#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <array>

// The scene frame frames one delegated item with ten button items at its handles and runs the
// editing of text elements. Its drags (move, scale by the shown handles, turn) are the widget
// frame's, in page coordinates: the board's select mode hands it the pointer while it is shown and
// its text is not being edited.

namespace {

constexpr int kButtonCount = 10;
constexpr int kHandleSide = 24;
constexpr double kRotateDistance = 10.0;

// The values index Private::buttons and are what frameButton() takes, so a new entry needs
// kButtonCount raised with it.
enum ButtonIndex {
    Rotation = 0, Unlock, TopMid, TopLeft, TopRight, RightMid, LeftMid, BottomLeft, BottomMid, BottomRight
};

} // namespace

struct SceneElementFrame::Private
{
    bool transientSlide = false;
    // The framed item, an element of the frame's slide; the slide keeps its elements alive.
    QGraphicsItem* delegated = nullptr;
    // The edited text, held weakly: the frame may outlive it.
    QPointer<TextElement> editing;
    // The single link from the edited text to emitCaretFormat(), kept so that it can be cut when
    // editing ends or moves to another text.
    QMetaObject::Connection caretConnection;
    // Child items of the frame, deleted with it by the item tree.
    std::array<SceneFrameButton*, kButtonCount> buttons{};
    // Size in page units of the handle areas and the unlock area; it also sets the smallest side
    // of a drag. The buttons' own size comes from their pictures.
    QSize handlerSize{kHandleSide, kHandleSide};
    // Margins in page units added outside the item's bounds; the increase functions add to them.
    double extraTop = 0, extraRight = 0, extraLeft = 0, extraBottom = 0;
    bool locked = false;
    bool flag = false;
    int utilityState = 0;
    bool proportional = true;
    // The framed rectangle in scene coordinates, margins included.
    QRectF area;

    // The pointer's drags; the frame is their host. Input positions are page points.
    struct DragHost : FrameDragInput::Host
    {
        explicit DragHost(SceneElementFrame* owner) : frame(owner) {}
        int dragHitTest(const QPointF& pos) const override { return frame->d->hitTest(pos); }
        bool dragLocked() const override { return frame->d->locked; }
        QGraphicsItem* dragItem() const override { return frame->d->framedOnPage(); }
        QRectF dragRect() const override
        {
            QGraphicsItem* item = dragItem();
            return item ? item->boundingRect() : QRectF();
        }
        QList<QGraphicsItem*> dragItems() const override
        {
            QGraphicsItem* item = dragItem();
            return item ? QList<QGraphicsItem*>{item} : QList<QGraphicsItem*>{};
        }
        QPointF dragToScene(const QPointF& pos) const override { return pos; }
        QTransform dragSceneToView() const override
        {
            // Without a board the identity stands in, so the smallest drag size then counts in
            // page units.
            Board* board = frame->d->board();
            return board ? board->viewportTransform() : QTransform();
        }
        // As the widget frame's: three handles wide.
        double dragMinimumSide() const override { return 3.0 * frame->d->handlerSize.width(); }
        bool dragProportional() const override { return frame->isProportionalScale(); }
        void dragStarted() override { emit frame->transformBeforeChanged(); }
        void dragChanged() override
        {
            // The frame is laid out before the signal, so a receiver that reads its geometry gets
            // the new place.
            frame->updateFrame();
            emit frame->transformChanging();
        }
        void dragFinished(const QSet<QGraphicsItem*>& items, const QMap<QGraphicsItem*, QTransform>& before) override
        {
            // Without a board there is no undo step, but the signal still goes out.
            if (Board* board = frame->d->board())
                board->undoManager()->push(new ChangeItemTransformAction(frame, nullptr, items, before, QSize(-1, -1)));
            frame->updateFrame();
            emit frame->transformAfterChanged(items);
        }
        void dragUnlockClicked() override { frame->unlock(true); }
        SceneElementFrame* frame;
    };

    // Runs before the frame's d is set, so neither DragHost's nor FrameDragInput's constructor may
    // call back through frame->d.
    explicit Private(SceneElementFrame* owner) : self(owner), dragHost(owner), input(dragHost) {}

    // Null when nothing is framed or the framed item is not an IElement; such an item gets a frame
    // without drag handles.
    IElement* element() const { return dynamic_cast<IElement*>(delegated); }
    // The framed item while it is on the frame's page.
    QGraphicsItem* framedOnPage() const
    {
        return delegated && delegated->scene() && delegated->scene() == self->scene() ? delegated : nullptr;
    }
    Board* board() const
    {
        auto* slide = qobject_cast<Slide*>(self->scene());
        return slide ? slide->board() : nullptr;
    }
    // Q_CANVAS_ENUM::HandleType at a page point: the handles are where their button items are
    // drawn (at screen size under zoom), and only the shown ones answer.
    int hitTest(const QPointF& p) const;

    // The order matters: input keeps a reference to dragHost, which must be built before it and
    // outlive it.
    SceneElementFrame* self;
    DragHost dragHost;
    FrameDragInput input;
};

SceneElementFrame::SceneElementFrame(bool flag, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , d(std::make_unique<Private>(this))
{
    d->transientSlide = flag;
    setVisible(false);
    setZValue(1e12);
    // Presses pass through to the items below; the frame gets the pointer through the inputMouse
    // functions instead.
    setAcceptedMouseButtons(Qt::NoButton);
    for (auto& button : d->buttons) {
        button = new SceneFrameButton(this);
        button->setVisible(false);
    }
}

SceneElementFrame::~SceneElementFrame()
{
    QObject::disconnect(d->caretConnection);
}

int SceneElementFrame::type() const
{
    return Q_CANVAS_ENUM::InternalItem_SceneElementFrame;
}

void SceneElementFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (!isBoardViewport(widget))
        return;
    drawFrame(painter);
    drawHandles(painter);
}

QWidget* SceneElementFrame::frameWidget()
{
    return nullptr;
}

// Sets the rectangle and leaves the buttons where they are. The version without arguments places
// them, and replaces this rectangle with the item's bounds plus margins.
void SceneElementFrame::updateFrame(const QPointF& pos, double w, double h)
{
    // With the item at the origin and no offset from a parent, rect() is in page coordinates,
    // which hitTest() relies on when it compares it with page points.
    setPos(0, 0);
    d->area = QRectF(pos, QSizeF(w, h));
    setRect(d->area);
}

QSizeF SceneElementFrame::frameSize() const { return rect().size(); }
QPointF SceneElementFrame::framePosition() const { return rect().topLeft(); }
void SceneElementFrame::setFramePosition(const QPointF& pos) { updateFrame(pos, rect().width(), rect().height()); }
void SceneElementFrame::setFrameSize(double w, double h) { updateFrame(rect().topLeft(), w, h); }

void SceneElementFrame::drawFrame(QPainter* painter)
{
    if (!d->delegated)
        return;
    QPen pen(QColor(25, 25, 255), 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect());
}

void SceneElementFrame::drawHandles(QPainter*)
{
    // The button items draw the handles.
}

void SceneElementFrame::showFrame(bool show)
{
    // Laid out before showing, since the item may have moved while the frame was hidden.
    if (show && d->delegated)
        updateFrame();
    setVisible(show && d->delegated);
}

// Selecting exactly one item frames and shows it; selecting none or several changes nothing here.
// Deselecting the framed item hides the frame but keeps the item as the delegated one.
void SceneElementFrame::setSelect(QList<QGraphicsItem*> items, bool select)
{
    if (select && items.size() == 1) {
        setDelegated(items.first());
        showFrame(true);
        return;
    }
    if (!select && d->delegated && items.contains(d->delegated)) {
        if (isTextItemEditing())
            textItemEndEdit();
        showFrame(false);
    }
}

// Takes the first item and does not show the frame, unlike setSelect(). An empty list clears the
// item, which hides the frame.
void SceneElementFrame::setEventSource(QList<QGraphicsItem*> items)
{
    setDelegated(items.isEmpty() ? nullptr : items.first());
}

QList<QGraphicsItem*> SceneElementFrame::eventSource() const
{
    return d->delegated ? QList<QGraphicsItem*>{d->delegated} : QList<QGraphicsItem*>{};
}

void SceneElementFrame::setItemGroupVisible(bool visible)
{
    // A scene frame frames one item; its decoration is the frame itself.
    if (!visible)
        showFrame(false);
}

bool SceneElementFrame::isItemGroup(QGraphicsItem*) const
{
    return false;
}

void SceneElementFrame::inputMousePress(const QPointF& pos, Qt::KeyboardModifiers) { d->input.press(pos); }
void SceneElementFrame::inputMouseMove(const QPointF& pos, Qt::KeyboardModifiers) { d->input.move(pos); }
void SceneElementFrame::inputMouseRelease(const QPointF& pos, Qt::KeyboardModifiers) { d->input.release(pos); }
void SceneElementFrame::inputGestureEvent(QGestureEvent* event) { d->input.gesture(event); }

int SceneElementFrame::hitTest(const QPoint& pos) const
{
    return d->hitTest(QPointF(pos));
}

int SceneElementFrame::Private::hitTest(const QPointF& p) const
{
    if (!self->isVisible() || !framedOnPage())
        return Q_CANVAS_ENUM::Handle_None;
    // A locked frame answers on the unlock area alone, so its body and handles cannot start a
    // drag.
    if (locked)
        return self->getUnlockAread().contains(p) ? Q_CANVAS_ENUM::Handle_Unlock : Q_CANVAS_ENUM::Handle_None;
    // The first match wins. On a small item the buttons overlap, and the corners come before the
    // side handles, so a point under both TopLeft and TopMid scales by the corner.
    const std::pair<int, int> handles[] = {
        {Rotation, Q_CANVAS_ENUM::Handle_Rotate},     {TopLeft, Q_CANVAS_ENUM::Handle_TopLeft},
        {TopRight, Q_CANVAS_ENUM::Handle_TopRight},   {BottomRight, Q_CANVAS_ENUM::Handle_BottomRight},
        {BottomLeft, Q_CANVAS_ENUM::Handle_BottomLeft}, {TopMid, Q_CANVAS_ENUM::Handle_TopMid},
        {RightMid, Q_CANVAS_ENUM::Handle_RightMid},   {BottomMid, Q_CANVAS_ENUM::Handle_BottomMid},
        {LeftMid, Q_CANVAS_ENUM::Handle_LeftMid},
    };
    for (const auto& [index, handle] : handles) {
        const SceneFrameButton* button = buttons[static_cast<size_t>(index)];
        if (button->isVisible() && button->sceneBoundingRect().contains(p))
            return handle;
    }
    // Checked after the handles, because they lie partly over the rectangle. The body includes the
    // margins, so a press beside the item but inside a margin still moves it.
    return self->rect().contains(p) ? Q_CANVAS_ENUM::Handle_Body : Q_CANVAS_ENUM::Handle_None;
}

void SceneElementFrame::setControlHandlerSize(const QSize& size)
{
    // A size with a zero or negative side is ignored and the old one stays.
    if (size.isValid() && !size.isEmpty())
        d->handlerSize = size;
    updateFrame();
}

namespace {
QRectF handleAt(const QPointF& centre, const QSizeF& size)
{
    // A centre of (100, 50) with a 24 by 24 size gives a rectangle from (88, 38) to (112, 62).
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}
} // namespace

// These eight areas are built from the handle size; hitTest() goes by the buttons' own bounds
// instead.
QRectF SceneElementFrame::getTopLeftArea() const { return handleAt(rect().topLeft(), d->handlerSize); }
QRectF SceneElementFrame::getTopRightArea() const { return handleAt(rect().topRight(), d->handlerSize); }
QRectF SceneElementFrame::getBottomLeftArea() const { return handleAt(rect().bottomLeft(), d->handlerSize); }
QRectF SceneElementFrame::getBottomRightArea() const { return handleAt(rect().bottomRight(), d->handlerSize); }
QRectF SceneElementFrame::getLeftMidArea() const { return handleAt(QPointF(rect().left(), rect().center().y()), d->handlerSize); }
QRectF SceneElementFrame::getTopMidArea() const { return handleAt(QPointF(rect().center().x(), rect().top()), d->handlerSize); }
QRectF SceneElementFrame::getRightMidArea() const { return handleAt(QPointF(rect().right(), rect().center().y()), d->handlerSize); }
QRectF SceneElementFrame::getBottomMidArea() const { return handleAt(QPointF(rect().center().x(), rect().bottom()), d->handlerSize); }

void SceneElementFrame::emitSelectionChanged(bool selected)
{
    emit selectionChanged(selected);
}

void SceneElementFrame::updateFrame()
{
    // An item that has left its scene has no place on the page: the buttons go, while the
    // rectangle and the frame's own visibility stay as they were.
    if (!d->delegated || !d->delegated->scene()) {
        for (SceneFrameButton* button : d->buttons)
            button->setVisible(false);
        return;
    }
    // The scene bounds are upright, so a turned item gets an upright frame around its corners.
    // With bounds at (100, 100) of 200 by 80, a left margin of 5 and a top margin of 10, the frame
    // starts at (95, 90) and measures 205 by 90.
    const QRectF bounds = d->delegated->sceneBoundingRect();
    updateFrame(bounds.topLeft() - QPointF(d->extraLeft, d->extraTop),
                bounds.width() + d->extraLeft + d->extraRight, bounds.height() + d->extraTop + d->extraBottom);
    const QRectF r = rect();
    const IElement* element = d->element();
    auto place = [this](int index, const QPointF& at, bool shown) {
        d->buttons[index]->setPos(at);
        d->buttons[index]->setVisible(shown);
    };
    // The drag handles need an unlocked frame and an element to ask; the unlock button below
    // depends on the lock alone.
    const bool open = !d->locked && element;
    // With the frame's top at 100 and 24 high handles, the centre lies at 100 - 10 - 24 = 66. The
    // unlock button uses the same point, which works because one needs the frame unlocked and the
    // other locked.
    place(Rotation, QPointF(r.center().x(), r.top() - rotateHandleDistance() - d->handlerSize.height()),
          open && element->hasRotationHandle());
    place(Unlock, QPointF(r.center().x() + unlockHorizontalOffset(), unlockVerticalPos()), d->locked);
    place(TopMid, QPointF(r.center().x(), r.top()), open && element->hasTopMidHandle());
    place(TopLeft, r.topLeft(), open && element->hasTopLeftHandle());
    place(TopRight, r.topRight(), open && element->hasTopRightHandle());
    place(RightMid, QPointF(r.right(), r.center().y()), open && element->hasRightMidHandle());
    place(LeftMid, QPointF(r.left(), r.center().y()), open && element->hasLeftMidHandle());
    place(BottomLeft, r.bottomLeft(), open && element->hasBottomLeftHandle());
    place(BottomMid, QPointF(r.center().x(), r.bottom()), open && element->hasBottomMidHandle());
    place(BottomRight, r.bottomRight(), open && element->hasBottomRightHandle());
    update();
}

double SceneElementFrame::handleRadius() const { return d->handlerSize.width() / 2.0; }
double SceneElementFrame::rotateHandleDistance() const { return kRotateDistance; }
QSize SceneElementFrame::handleHitSize() const { return d->handlerSize; }
bool SceneElementFrame::isProportionalScale() const { return d->proportional; }

// A drag reads this once at its start, so a change during a drag counts from the next one.
void SceneElementFrame::setProportionalScale(bool value, bool repaint)
{
    d->proportional = value;
    if (repaint)
        update();
}

// The same item again does nothing, not even a new layout. A new item does not show a hidden
// frame; that is left to showFrame().
void SceneElementFrame::setDelegated(QGraphicsItem* item)
{
    if (d->delegated == item)
        return;
    // The drag must end while the old item is still the delegated one: its last placing and its
    // undo step ask the host for that item.
    d->input.end();
    // Also before the swap, since isTextItemEditing() compares the edited text with the framed
    // item and would say no afterwards, leaving the old text editable.
    if (isTextItemEditing())
        textItemEndEdit();
    d->delegated = item;
    if (!item)
        setVisible(false);
    updateFrame();
}

QGraphicsItem* SceneElementFrame::delegatedItem() const { return d->delegated; }
bool SceneElementFrame::isFrameVisible() const { return isVisible(); }

// Runs at the start of editing and at each caretFormatChanged of the edited text, and sends the
// format at the caret to the listeners.
void SceneElementFrame::emitCaretFormat()
{
    TextElement* text = d->editing;
    if (!text)
        return;
    // Typing and formatting change the text's size: the frame (and what hangs on it) follows.
    updateFrame();
    const QTextCursor cursor = text->textCursor();
    QFont font = cursor.charFormat().font();
    emit fontChanged(font);
    emit backgroundChanged(text->backgroundColor());
    const QBrush foreground = cursor.charFormat().foreground();
    // A caret format with no brush has no colour of its own, so the text's default colour is
    // reported.
    emit foregoundChanged(foreground.style() == Qt::NoBrush ? text->defaultTextColor() : foreground.color());
    emit alignmentChanged(cursor.blockFormat().alignment());
}

// Does nothing when the framed item is not a text or is already being edited.
void SceneElementFrame::textItemBeginEdit()
{
    auto* text = dynamic_cast<TextElement*>(d->delegated);
    if (!text || d->editing == text)
        return;
    d->editing = text;
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setFocus(Qt::MouseFocusReason);
    // Cut first, so that a link left from an earlier text does not report beside the new one.
    QObject::disconnect(d->caretConnection);
    d->caretConnection = connect(text, &TextElement::caretFormatChanged, this, &SceneElementFrame::emitCaretFormat);
    emit enterTextEditor();
    // Sends the format once now, so listeners need not wait for the first caret change.
    emitCaretFormat();
}

void SceneElementFrame::textItemEndEdit()
{
    TextElement* text = d->editing;
    // Cleared before the signal and the removal below, so a nested call finds no text and returns
    // at once.
    d->editing = nullptr;
    QObject::disconnect(d->caretConnection);
    if (!text)
        return;
    QTextCursor cursor = text->textCursor();
    // Dropped so that no highlight stays on a text that is no longer edited.
    cursor.clearSelection();
    text->setTextCursor(cursor);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->clearFocus();
    emit leaveTextEditor();
    if (text->isEmptyText())
        removeEmptyText(text);
}

// Without a board or a slide the empty text stays where it is.
void SceneElementFrame::removeEmptyText(TextElement* text)
{
    Board* board = d->board();
    auto* slide = dynamic_cast<Slide*>(text->scene());
    if (!board || !slide)
        return;
    // Deselected while it is still on the slide, before either way of removing it.
    if (text->isSelected())
        board->setSelected(text, false);
    // A box just made and left empty goes with its creation; an older one is one step of its own.
    auto* created = dynamic_cast<IAction*>(text->creationStep());
    // The cast may give null, when the text has no such creation step. If nothing was withdrawn,
    // the text is taken off the slide here and a RemoveAction records that.
    if (!board->undoManager()->withdrawNewest(created)) {
        slide->remove(text, false);
        board->undoManager()->push(new RemoveAction(slide, text));
    }
}

// The edited text must also be the framed item; the weak pointer turns null if the text is
// deleted, which ends this state by itself.
bool SceneElementFrame::isTextItemEditing() const
{
    return d->editing && d->editing == d->delegated;
}

bool SceneElementFrame::isKrivoIntermediateItem() const
{
    return dynamic_cast<KrivoIntermediateElement*>(d->delegated) != nullptr;
}

void SceneElementFrame::setSceneFrameFlag(bool flag) { d->flag = flag; }

// Hooks for the board program's frames; the engine gives them no meaning.
void SceneElementFrame::hook1() {}
void SceneElementFrame::hook2() {}
void SceneElementFrame::hook3(QVariant) {}
void SceneElementFrame::hook4() {}
void SceneElementFrame::setUtilityState(int state) { d->utilityState = state; }
int SceneElementFrame::utilityState() const { return d->utilityState; }

// Adds to the margin already there, as do the other three sides: two calls with 8 and 2 give 20,
// not 10. With relayout false the frame keeps its place until the next updateFrame(), so several
// sides can change for one layout.
void SceneElementFrame::increaseTop(double margin, double extra, bool relayout)
{
    d->extraTop += margin + extra;
    if (relayout)
        updateFrame();
}

void SceneElementFrame::increaseRight(double margin, double extra, bool relayout)
{
    d->extraRight += margin + extra;
    if (relayout)
        updateFrame();
}

void SceneElementFrame::increaseLeft(double margin, double extra, bool relayout)
{
    d->extraLeft += margin + extra;
    if (relayout)
        updateFrame();
}

void SceneElementFrame::increaseBottom(double margin, double extra, bool relayout)
{
    d->extraBottom += margin + extra;
    if (relayout)
        updateFrame();
}

// Works the same for either argument value.
void SceneElementFrame::lock(bool)
{
    // Ended before the flag is set, so what the drag has moved so far gets its undo step; once
    // locked, further moves are refused.
    d->input.end();
    d->locked = true;
    if (IElement* element = d->element())
        element->setLocked(true);
    if (isTextItemEditing())
        textItemEndEdit();
    updateFrame();
}

// Clears the lock on both the frame and the element, whatever the argument; the new layout brings
// the handles back and hides the unlock button.
void SceneElementFrame::unlock(bool)
{
    d->locked = false;
    if (IElement* element = d->element())
        element->setLocked(false);
    updateFrame();
}

bool SceneElementFrame::isLocked() const
{
    return d->locked;
}

// Has the same centre as the unlock button but the handle size, so the clickable area does not
// follow the button's picture.
QRectF SceneElementFrame::getUnlockAread() const
{
    return handleAt(QPointF(rect().center().x() + unlockHorizontalOffset(), unlockVerticalPos()), d->handlerSize);
}

double SceneElementFrame::unlockVerticalPos() const
{
    return rect().top() - rotateHandleDistance() - d->handlerSize.height();
}

double SceneElementFrame::unlockHorizontalOffset() const
{
    return 0;
}

// Null for an index outside 0 to 9. The button still belongs to the frame.
SceneFrameButton* SceneElementFrame::frameButton(int index) const
{
    return index >= 0 && index < kButtonCount ? d->buttons[static_cast<size_t>(index)] : nullptr;
}

double SceneElementFrame::topInset() const { return d->extraTop; }
// True from the first change of a drag until its end, so a press that has not moved anything does
// not count.
bool SceneElementFrame::isScaling() const { return d->input.isScaling(); }
bool SceneElementFrame::isRotating() const { return d->input.isRotating(); }
bool SceneElementFrame::isMoving() const { return d->input.isMoving(); }

// Lays the frame out again before passing the signal on, so receivers see the rectangle after the
// change.
void SceneElementFrame::notifyTransformAfterChanged(const QSet<QGraphicsItem*>& items)
{
    updateFrame();
    emit transformAfterChanged(items);
}
