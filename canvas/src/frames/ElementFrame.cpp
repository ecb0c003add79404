#include "canvas/ElementFrame.h"

#include "canvas/Board.h"
#include "canvas/ChangeItemTransformAction.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/UndoManager.h"
#include "common/ItemPlacement.h"
#include "common/QuietRemoval.h"
#include "frames/FrameDragInput.h"

#include <QDragEnterEvent>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <cmath>

// The frame is a transparent child widget of the board, laid over the viewport around the
// selection: the selection's rectangle, turned with its item, plus room for the handles. Pointer
// input does not reach it directly: the board's select mode hands presses, moves and releases over
// in the frame's own coordinates (inputMouse...), so that mouse, pen and touch drag alike.

namespace {

constexpr double kHandleRadius = 12.0;
constexpr double kRotateHandleDistance = 10.0;
constexpr int kHandleHitSide = 12;
// Gap between the selection's right edge and the unlock control.
constexpr double kUnlockGap = 4.0;

QRectF centredOn(const QPointF& centre, const QSizeF& size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

QPointF unit(const QPointF& v, const QPointF& fallback)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : fallback;
}

} // namespace

struct ElementFrame::Private
{
    QList<QGraphicsItem*> source;
    // The scene of the selected items: when it goes, the items and the group went with it.
    QPointer<QGraphicsScene> scene;
    FrameInternalItemGroup* group = nullptr;

    QSize handlerSize{kHandleHitSide, kHandleHitSide};
    // Room the board program asked for beyond the engine's own, per side.
    double extraTop = 0, extraRight = 0, extraLeft = 0, extraBottom = 0;
    bool locked = false;
    bool proportional = false;
    bool groupOutlineVisible = true;

    // The selection's corners in frame coordinates (top-left, top-right, bottom-right,
    // bottom-left of the current item's rectangle) and the rotation handle's middle.
    QPolygonF corners;
    QPointF rotationPoint;
    bool minimumWidthReached = false;
    bool minimumHeightReached = false;

    // The pointer's drags; the frame is their host.
    struct DragHost : FrameDragInput::Host
    {
        explicit DragHost(ElementFrame* owner) : frame(owner) {}
        int dragHitTest(const QPointF& pos) const override;
        bool dragLocked() const override;
        QGraphicsItem* dragItem() const override;
        QRectF dragRect() const override;
        QList<QGraphicsItem*> dragItems() const override;
        QPointF dragToScene(const QPointF& pos) const override;
        QTransform dragSceneToView() const override;
        double dragMinimumSide() const override;
        bool dragProportional() const override;
        void dragStarted() override;
        void dragChanged() override;
        void dragFinished(const QSet<QGraphicsItem*>& items, const QMap<QGraphicsItem*, QTransform>& before) override;
        void dragUnlockClicked() override;
        bool dragShowUnplaced(const QTransform& sceneTransform, bool firstStep) override;
        void dragPlaced() override;
        ElementFrame* frame;
    };
    explicit Private(ElementFrame* frame) : dragHost(frame), input(dragHost) {}
    DragHost dragHost;
    FrameDragInput input;

    bool alive() const { return !scene.isNull(); }
    // Every item back on its page with its scene transform; the empty group goes.
    void dissolveGroup()
    {
        if (!group)
            return;
        if (alive()) {
            for (QGraphicsItem* item : group->childItems())
                group->removeFromGroup(item);
            QuietRemoval::removeItems(scene, {group});
            delete group;
        }
        group = nullptr;
    }
    // What the frame frames: the single selected item, or the group of several.
    QGraphicsItem* current() const
    {
        if (!alive() || source.isEmpty())
            return nullptr;
        return group ? group : source.size() == 1 ? source.first() : nullptr;
    }
    // The current item's rectangle in its own coordinates. A group's own bounds are fixed when its
    // members join, so they are measured again from the members.
    QRectF localRect() const
    {
        QGraphicsItem* item = current();
        if (!item)
            return {};
        if (item != group)
            return item->boundingRect();
        QRectF united;
        for (QGraphicsItem* child : group->childItems())
            united |= child->mapRectToParent(child->boundingRect());
        return united;
    }
    bool singleToolItem() const
    {
        if (source.size() != 1)
            return false;
        const QGraphicsItem* item = source.first();
        return item->type() == Q_CANVAS_ENUM::ElementType_MeasureTool
            || (item->parentItem() && item->parentItem()->type() == Q_CANVAS_ENUM::ElementType_MeasureTool);
    }
    // Which handles the single selected element allows; every handle for other selections.
    bool allows(int handle) const
    {
        const IElement* e = source.size() == 1 ? dynamic_cast<const IElement*>(source.first()) : nullptr;
        if (!e)
            return true;
        switch (handle) {
        case Q_CANVAS_ENUM::Handle_TopLeft: return e->hasTopLeftHandle();
        case Q_CANVAS_ENUM::Handle_TopMid: return e->hasTopMidHandle();
        case Q_CANVAS_ENUM::Handle_TopRight: return e->hasTopRightHandle();
        case Q_CANVAS_ENUM::Handle_RightMid: return e->hasRightMidHandle();
        case Q_CANVAS_ENUM::Handle_BottomRight: return e->hasBottomRightHandle();
        case Q_CANVAS_ENUM::Handle_BottomMid: return e->hasBottomMidHandle();
        case Q_CANVAS_ENUM::Handle_BottomLeft: return e->hasBottomLeftHandle();
        case Q_CANVAS_ENUM::Handle_LeftMid: return e->hasLeftMidHandle();
        case Q_CANVAS_ENUM::Handle_Rotate: return e->hasRotationHandle();
        default: return true;
        }
    }
    bool anyLocked() const
    {
        for (QGraphicsItem* item : source)
            if (const IElement* e = dynamic_cast<const IElement*>(item); e && e->isLocked())
                return true;
        return false;
    }
};

ElementFrame::ElementFrame(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The board's select mode hands the pointer over; the viewport below keeps its events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    if (auto* board = qobject_cast<Board*>(parent)) {
        // The frame follows the page under it: zoom, scrolling and page changes.
        connect(board, &Board::singal_zoomValueChanged, this, [this] { updateFrame(); });
        connect(board->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateFrame(); });
        connect(board->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateFrame(); });
        // Drags pass through the frame to the board; the frame still hears of one that enters it,
        // and of the view's new size.
        board->viewport()->installEventFilter(this);
    }
}

bool ElementFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A resized view may place the page elsewhere (an aligned page moves with the view's middle).
    if (event->type() == QEvent::Resize && isVisible())
        updateFrame();
    if (event->type() == QEvent::DragEnter && isVisible()) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(parentWidget(), drag->pos()) - pos();
        if (rect().contains(at)) {
            QDragEnterEvent here(at, drag->possibleActions(), drag->mimeData(), drag->mouseButtons(), drag->keyboardModifiers());
            dragEnterEvent(&here);
        }
    }
    return QWidget::eventFilter(watched, event);
}

ElementFrame::~ElementFrame() = default;

QWidget* ElementFrame::frameWidget()
{
    return this;
}

// ---- placement -----------------------------------------------------------------------------

void ElementFrame::updateFrame(const QPointF& pos, double w, double h)
{
    setGeometry(QRectF(pos, QSizeF(w, h)).toAlignedRect());
}

QSizeF ElementFrame::frameSize() const
{
    return QSizeF(size());
}

QPointF ElementFrame::framePosition() const
{
    return QPointF(pos());
}

void ElementFrame::setFramePosition(const QPointF& pos)
{
    move(pos.toPoint());
}

void ElementFrame::setFrameSize(double w, double h)
{
    resize(qRound(w), qRound(h));
}

void ElementFrame::updateFrame()
{
    auto* board = qobject_cast<Board*>(parentWidget());
    QGraphicsItem* item = d->current();
    if (!board || !item || board->scene() != item->scene()) {
        d->corners.clear();
        update();
        return;
    }
    // Page -> viewport -> board coordinates; where a move shows the item before placing it.
    const std::optional<QTransform>& unplaced = d->input.unplaced();
    const QTransform toBoard = (unplaced ? *unplaced : item->sceneTransform()) * board->viewportTransform()
        * QTransform::fromTranslate(board->viewport()->x(), board->viewport()->y());
    const QRectF r = d->localRect();
    const QPolygonF corners = toBoard.map(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    const QPointF up = unit(corners[0] - corners[3], QPointF(0, -1));
    const QPointF topMid = (corners[0] + corners[1]) / 2;
    const QSizeF hit(d->handlerSize);
    // The rotation handle stands clear of the top-mid one, above it.
    const QPointF rotation = topMid + up * (rotateHandleDistance() + hit.height() * 2.5);

    const double width = QLineF(corners[0], corners[1]).length();
    const double height = QLineF(corners[0], corners[3]).length();
    const double least = minimumSide();
    d->minimumWidthReached = width <= least + 0.5;
    d->minimumHeightReached = height <= least + 0.5;

    // Room for every handle area (the board program's pictures may be larger than the engine's
    // handles) around the turned rectangle, then what the board program asked for. The areas are
    // measured with the corners in board coordinates first.
    d->corners = corners;
    d->rotationPoint = rotation;
    QRectF area = corners.boundingRect();
    for (const QRectF& handle : {getTopLeftArea(), getTopMidArea(), getTopRightArea(), getRightMidArea(),
                                 getBottomRightArea(), getBottomMidArea(), getBottomLeftArea(), getLeftMidArea(),
                                 getRotationArea(), getUnlockAread()})
        area |= handle;
    area.adjust(-d->extraLeft - 1, -d->extraTop - 1, d->extraRight + 1, d->extraBottom + 1);
    const QRect geometryNow = area.toAlignedRect();
    setGeometry(geometryNow);
    d->corners = corners.translated(-QPointF(geometryNow.topLeft()));
    d->rotationPoint = rotation - QPointF(geometryNow.topLeft());
    update();
}

double ElementFrame::minimumSide() const
{
    return 3.0 * d->handlerSize.width();
}

void ElementFrame::increaseTop(double margin, double extra, bool relayout)
{
    d->extraTop += margin + extra;
    if (relayout)
        updateFrame();
}

void ElementFrame::increaseRight(double margin, double extra, bool relayout)
{
    d->extraRight += margin + extra;
    if (relayout)
        updateFrame();
}

void ElementFrame::increaseLeft(double margin, double extra, bool relayout)
{
    d->extraLeft += margin + extra;
    if (relayout)
        updateFrame();
}

void ElementFrame::increaseBottom(double margin, double extra, bool relayout)
{
    d->extraBottom += margin + extra;
    if (relayout)
        updateFrame();
}

double ElementFrame::topInset() const
{
    return d->corners.isEmpty() ? 0.0 : d->corners.boundingRect().top();
}

// ---- areas and hit testing -----------------------------------------------------------------

void ElementFrame::setControlHandlerSize(const QSize& size)
{
    if (size.isValid() && !size.isEmpty())
        d->handlerSize = size;
    updateFrame();
}

QSize ElementFrame::controlHandlerSize() const
{
    return d->handlerSize;
}

QRectF ElementFrame::handleArea(int corner) const
{
    if (d->corners.size() != 4)
        return {};
    return centredOn(d->corners[corner], QSizeF(d->handlerSize));
}

QRectF ElementFrame::midArea(int from, int to) const
{
    if (d->corners.size() != 4)
        return {};
    return centredOn((d->corners[from] + d->corners[to]) / 2, QSizeF(d->handlerSize));
}

QRectF ElementFrame::getTopLeftArea() const { return handleArea(0); }
QRectF ElementFrame::getTopRightArea() const { return handleArea(1); }
QRectF ElementFrame::getBottomRightArea() const { return handleArea(2); }
QRectF ElementFrame::getBottomLeftArea() const { return handleArea(3); }
QRectF ElementFrame::getTopMidArea() const { return midArea(0, 1); }
QRectF ElementFrame::getRightMidArea() const { return midArea(1, 2); }
QRectF ElementFrame::getBottomMidArea() const { return midArea(2, 3); }
QRectF ElementFrame::getLeftMidArea() const { return midArea(3, 0); }

QRectF ElementFrame::getRotationArea() const
{
    if (d->corners.size() != 4)
        return {};
    return centredOn(d->rotationPoint, QSizeF(d->handlerSize) * 2);
}

QRectF ElementFrame::getUnlockAread() const
{
    if (d->corners.size() != 4)
        return {};
    const QRectF box = d->corners.boundingRect();
    return QRectF(box.right() + kUnlockGap, box.top(), d->handlerSize.width() * 3.0, d->handlerSize.height() * 3.0);
}

int ElementFrame::hitTest(const QPoint& pos) const
{
    if (d->corners.size() != 4 || !d->current())
        return Q_CANVAS_ENUM::Handle_None;
    const QPointF p(pos);
    const bool inside = d->corners.containsPoint(p, Qt::OddEvenFill);
    if (d->locked) {
        if (getUnlockAread().contains(p))
            return Q_CANVAS_ENUM::Handle_Unlock;
        return inside ? Q_CANVAS_ENUM::Handle_Body : Q_CANVAS_ENUM::Handle_None;
    }
    struct Area { int handle; QRectF rect; };
    const Area areas[] = {
        {Q_CANVAS_ENUM::Handle_Rotate, getRotationArea()},
        {Q_CANVAS_ENUM::Handle_TopLeft, getTopLeftArea()},
        {Q_CANVAS_ENUM::Handle_TopRight, getTopRightArea()},
        {Q_CANVAS_ENUM::Handle_BottomRight, getBottomRightArea()},
        {Q_CANVAS_ENUM::Handle_BottomLeft, getBottomLeftArea()},
        {Q_CANVAS_ENUM::Handle_TopMid, getTopMidArea()},
        {Q_CANVAS_ENUM::Handle_RightMid, getRightMidArea()},
        {Q_CANVAS_ENUM::Handle_BottomMid, getBottomMidArea()},
        {Q_CANVAS_ENUM::Handle_LeftMid, getLeftMidArea()},
    };
    for (const Area& area : areas) {
        if (area.rect.contains(p) && d->allows(area.handle))
            return area.handle;
    }
    return inside ? Q_CANVAS_ENUM::Handle_Body : Q_CANVAS_ENUM::Handle_None;
}

double ElementFrame::handleRadius() const { return kHandleRadius; }
double ElementFrame::rotateHandleDistance() const { return kRotateHandleDistance; }
QSize ElementFrame::handleHitSize() const { return QSize(kHandleHitSide, kHandleHitSide); }
bool ElementFrame::isProportionalScale() const { return d->proportional; }

void ElementFrame::setProportionalScale(bool value, bool repaint)
{
    d->proportional = value;
    if (repaint)
        update();
}

bool ElementFrame::isFrameMinimumWidthReached() const { return d->minimumWidthReached; }
bool ElementFrame::isFrameMinimumHeightReached() const { return d->minimumHeightReached; }

// ---- painting ------------------------------------------------------------------------------

void ElementFrame::paintEvent(QPaintEvent*)
{
    if (d->corners.size() != 4)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(&painter);
    drawHandles(&painter);
}

void ElementFrame::drawFrame(QPainter* painter)
{
    if (d->corners.size() != 4)
        return;
    painter->save();
    QPen pen(QColor(47, 127, 216), 1.5, Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Side by side: a dashed outline stroked as one polygon is filled over its whole bounding
    // box, which for a page-wide selection is most of the frame's paint at each step of a move.
    for (int i = 0; i < 4; ++i)
        painter->drawLine(QLineF(d->corners[i], d->corners[(i + 1) % 4]));
    painter->restore();
}

void ElementFrame::drawHandles(QPainter* painter)
{
    if (d->corners.size() != 4)
        return;
    painter->save();
    painter->setPen(QPen(QColor(47, 127, 216), 1));
    painter->setBrush(Qt::white);
    if (d->locked) {
        painter->drawRect(getUnlockAread());
        painter->restore();
        return;
    }
    const std::pair<int, QRectF> handles[] = {
        {Q_CANVAS_ENUM::Handle_TopLeft, getTopLeftArea()},       {Q_CANVAS_ENUM::Handle_TopMid, getTopMidArea()},
        {Q_CANVAS_ENUM::Handle_TopRight, getTopRightArea()},     {Q_CANVAS_ENUM::Handle_RightMid, getRightMidArea()},
        {Q_CANVAS_ENUM::Handle_BottomRight, getBottomRightArea()}, {Q_CANVAS_ENUM::Handle_BottomMid, getBottomMidArea()},
        {Q_CANVAS_ENUM::Handle_BottomLeft, getBottomLeftArea()}, {Q_CANVAS_ENUM::Handle_LeftMid, getLeftMidArea()},
    };
    for (const auto& [handle, rect] : handles)
        if (d->allows(handle))
            painter->drawRect(rect);
    if (d->allows(Q_CANVAS_ENUM::Handle_Rotate))
        painter->drawEllipse(getRotationArea());
    painter->restore();
}

// ---- showing and selection -----------------------------------------------------------------

void ElementFrame::showFrame(bool show)
{
    if (!show) {
        hide();
        return;
    }
    // A board tool item alone keeps its own handles.
    if (!d->current() || d->singleToolItem())
        return;
    updateFrame();
    setVisible(true);
    raise();
}

void ElementFrame::setItemGroupVisible(bool visible)
{
    d->groupOutlineVisible = visible;
    if (FrameInternalItemGroup* group = getItemGroup())
        group->setOutlineVisible(visible);
}

void ElementFrame::setSelect(QList<QGraphicsItem*> items, bool select)
{
    if (!d->alive()) {
        d->source.clear();
        d->group = nullptr;
    }
    d->input.end();
    if (!select) {
        const QSet<QGraphicsItem*> leaving(items.cbegin(), items.cend());
        QList<QGraphicsItem*> kept;
        for (QGraphicsItem* item : qAsConst(d->source)) {
            if (!leaving.contains(item)) {
                kept.append(item);
                continue;
            }
            if (d->group && item->parentItem() == d->group)
                d->group->removeFromGroup(item);
        }
        const bool changed = kept.size() != d->source.size();
        d->source = kept;
        if (d->source.size() < 2)
            d->dissolveGroup();
        if (d->source.isEmpty()) {
            d->locked = false;
            showFrame(false);
        } else if (changed) {
            d->locked = d->anyLocked();
            updateFrame();
        }
        return;
    }
    d->dissolveGroup();
    d->source.clear();
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : items) {
        if (item && item->scene() && !seen.contains(item)) {
            seen.insert(item);
            d->source.append(item);
        }
    }
    d->scene = d->source.isEmpty() ? nullptr : d->source.first()->scene();
    d->locked = d->anyLocked();
    // A decoration hidden by the board program (a drag from the resources) comes back with the
    // next selection.
    d->groupOutlineVisible = true;
    if (d->source.size() >= 2) {
        // Several items move, scale and turn together: they go into one group, which stands
        // where the topmost of them stood.
        d->group = new FrameInternalItemGroup;
        double top = d->source.first()->zValue();
        for (QGraphicsItem* item : qAsConst(d->source))
            top = qMax(top, item->zValue());
        d->group->setZValue(top);
        d->group->setOutlineVisible(d->groupOutlineVisible);
        // Filled while hidden: a shown group repaints and re-measures all it holds at every item
        // added.
        d->group->hide();
        d->scene->addItem(d->group);
        for (QGraphicsItem* item : qAsConst(d->source))
            if (item->scene() == d->scene)
                d->group->addToGroup(item);
        d->group->show();
    }
    if (d->source.isEmpty())
        showFrame(false);
    else
        showFrame(true);
}

void ElementFrame::setEventSource(QList<QGraphicsItem*> items)
{
    d->source = items;
    d->scene = items.isEmpty() ? nullptr : items.first()->scene();
}

QList<QGraphicsItem*> ElementFrame::eventSource() const
{
    return d->alive() ? d->source : QList<QGraphicsItem*>();
}

bool ElementFrame::isItemGroup(QGraphicsItem* item) const
{
    return item && d->alive() && item == d->group;
}

FrameInternalItemGroup* ElementFrame::getItemGroup() const
{
    return d->alive() ? d->group : nullptr;
}

// The widget frame has no selection signal of its own.
void ElementFrame::emitSelectionChanged(bool) {}

// An element's own toolbar (a video's bar) is shown by the element itself; none of the elements
// framed here has one that the frame must switch.
void ElementFrame::isShowToolbarOfItem(bool) {}

void ElementFrame::updateFrameOnItemCollectionChanged()
{
    updateFrame();
}

void ElementFrame::updateFrameOnMouseRelease()
{
    updateFrame();
}

// ---- lock ----------------------------------------------------------------------------------

void ElementFrame::lock(bool)
{
    d->input.end();
    for (QGraphicsItem* item : eventSource())
        if (IElement* e = dynamic_cast<IElement*>(item))
            e->setLocked(true);
    d->locked = !eventSource().isEmpty();
    update();
}

void ElementFrame::unlock(bool)
{
    for (QGraphicsItem* item : eventSource())
        if (IElement* e = dynamic_cast<IElement*>(item))
            e->setLocked(false);
    d->locked = false;
    update();
}

bool ElementFrame::isLocked() const
{
    return d->locked;
}

// ---- drags ---------------------------------------------------------------------------------

bool ElementFrame::isScaling() const { return d->input.isScaling(); }
bool ElementFrame::isRotating() const { return d->input.isRotating(); }
bool ElementFrame::isMoving() const { return d->input.isMoving(); }

QPointF ElementFrame::toScene(const QPointF& framePos) const
{
    auto* board = qobject_cast<Board*>(parentWidget());
    if (!board)
        return framePos;
    const QPointF inViewport = framePos + QPointF(pos()) - QPointF(board->viewport()->pos());
    return board->viewportTransform().inverted().map(inViewport);
}

int ElementFrame::Private::DragHost::dragHitTest(const QPointF& pos) const { return frame->hitTest(pos.toPoint()); }
bool ElementFrame::Private::DragHost::dragLocked() const { return frame->d->locked; }
QGraphicsItem* ElementFrame::Private::DragHost::dragItem() const { return frame->d->current(); }
QRectF ElementFrame::Private::DragHost::dragRect() const { return frame->d->localRect(); }
QList<QGraphicsItem*> ElementFrame::Private::DragHost::dragItems() const { return frame->eventSource(); }
QPointF ElementFrame::Private::DragHost::dragToScene(const QPointF& pos) const { return frame->toScene(pos); }
double ElementFrame::Private::DragHost::dragMinimumSide() const { return frame->minimumSide(); }
bool ElementFrame::Private::DragHost::dragProportional() const { return frame->d->proportional; }
void ElementFrame::Private::DragHost::dragStarted() { emit frame->transformBeforeChanged(); }
void ElementFrame::Private::DragHost::dragUnlockClicked() { frame->unlock(true); }

QTransform ElementFrame::Private::DragHost::dragSceneToView() const
{
    auto* board = qobject_cast<Board*>(frame->parentWidget());
    return board ? board->viewportTransform() : QTransform();
}

bool ElementFrame::Private::DragHost::dragShowUnplaced(const QTransform& sceneTransform, bool firstStep)
{
    auto* board = qobject_cast<Board*>(frame->parentWidget());
    QGraphicsItem* item = frame->d->current();
    if (!board || !item)
        return false;
    // The board may end its pictures of the move before the drag ends (the page changed under
    // them): the items are then placed where they were shown.
    return board->showUnplacedMove(item, sceneTransform, firstStep, [guard = QPointer<ElementFrame>(frame)] {
        if (guard)
            guard->d->input.placeUnplaced();
    });
}

void ElementFrame::Private::DragHost::dragPlaced()
{
    if (auto* board = qobject_cast<Board*>(frame->parentWidget()))
        board->endUnplacedMove();
}

void ElementFrame::Private::DragHost::dragChanged()
{
    frame->updateFrame();
    emit frame->transformChanging();
}

void ElementFrame::Private::DragHost::dragFinished(const QSet<QGraphicsItem*>& items,
                                                   const QMap<QGraphicsItem*, QTransform>& before)
{
    if (auto* board = qobject_cast<Board*>(frame->parentWidget()))
        board->undoManager()->push(new ChangeItemTransformAction(frame, frame->d->group, items, before, QSize(-1, -1)));
    frame->updateFrame();
    emit frame->transformAfterChanged(items);
}

void ElementFrame::inputMousePress(const QPointF& pos, Qt::KeyboardModifiers) { d->input.press(pos); }
void ElementFrame::inputMouseMove(const QPointF& pos, Qt::KeyboardModifiers) { d->input.move(pos); }
void ElementFrame::inputMouseRelease(const QPointF& pos, Qt::KeyboardModifiers) { d->input.release(pos); }
void ElementFrame::inputGestureEvent(QGestureEvent* event) { d->input.gesture(event); }

void ElementFrame::notifyTransformAfterChanged(const QSet<QGraphicsItem*>& items)
{
    updateFrame();
    emit transformAfterChanged(items);
}
