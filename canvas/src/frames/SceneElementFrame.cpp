#include "canvas/SceneElementFrame.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/CanvasNotBuiltYet.h"
#include "common/Rendering.h"

// Framing, handles, drags and text editing come with the selection stage; until then every
// operation logs "not built yet" and the frame stays hidden.

struct SceneElementFrame::Private
{
    bool transientSlide = false;
    // The framed item, an element of the frame's slide; the slide keeps its elements alive.
    QGraphicsItem* delegated = nullptr;
};

SceneElementFrame::SceneElementFrame(bool flag, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , d(std::make_unique<Private>())
{
    d->transientSlide = flag;
    setVisible(false);
}

SceneElementFrame::~SceneElementFrame() = default;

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

void SceneElementFrame::updateFrame(const QPointF&, double, double) { notBuiltYet(Q_FUNC_INFO); }
QSizeF SceneElementFrame::frameSize() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QPointF SceneElementFrame::framePosition() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void SceneElementFrame::setFramePosition(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::setFrameSize(double, double) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::drawFrame(QPainter*) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::drawHandles(QPainter*) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::showFrame(bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::setSelect(QList<QGraphicsItem*>, bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::setEventSource(QList<QGraphicsItem*>) { notBuiltYet(Q_FUNC_INFO); }
QList<QGraphicsItem*> SceneElementFrame::eventSource() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void SceneElementFrame::setItemGroupVisible(bool) { notBuiltYet(Q_FUNC_INFO); }
bool SceneElementFrame::isItemGroup(QGraphicsItem*) const { notBuiltYet(Q_FUNC_INFO); return false; }
void SceneElementFrame::inputMousePress(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::inputMouseMove(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::inputMouseRelease(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
int SceneElementFrame::hitTest(const QPoint&) const { notBuiltYet(Q_FUNC_INFO); return Q_CANVAS_ENUM::Handle_None; }
void SceneElementFrame::setControlHandlerSize(const QSize&) { notBuiltYet(Q_FUNC_INFO); }
QRectF SceneElementFrame::getTopLeftArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getTopRightArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getBottomLeftArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getBottomRightArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getLeftMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getTopMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getRightMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF SceneElementFrame::getBottomMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void SceneElementFrame::emitSelectionChanged(bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::updateFrame() { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::inputGestureEvent(QGestureEvent*) { notBuiltYet(Q_FUNC_INFO); }
double SceneElementFrame::handleRadius() const { notBuiltYet(Q_FUNC_INFO); return 0; }
double SceneElementFrame::rotateHandleDistance() const { notBuiltYet(Q_FUNC_INFO); return 0; }
QSize SceneElementFrame::handleHitSize() const { notBuiltYet(Q_FUNC_INFO); return {}; }
bool SceneElementFrame::isProportionalScale() const { notBuiltYet(Q_FUNC_INFO); return false; }
void SceneElementFrame::setProportionalScale(bool, bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::setDelegated(QGraphicsItem* item) { d->delegated = item; }
QGraphicsItem* SceneElementFrame::delegatedItem() const { return d->delegated; }
bool SceneElementFrame::isFrameVisible() const { notBuiltYet(Q_FUNC_INFO); return false; }
void SceneElementFrame::textItemBeginEdit() { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::textItemEndEdit() { notBuiltYet(Q_FUNC_INFO); }
bool SceneElementFrame::isTextItemEditing() const { notBuiltYet(Q_FUNC_INFO); return false; }
bool SceneElementFrame::isKrivoIntermediateItem() const { notBuiltYet(Q_FUNC_INFO); return false; }
void SceneElementFrame::setSceneFrameFlag(bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::hook1() { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::hook2() { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::hook3(QVariant) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::hook4() { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::setUtilityState(int) { notBuiltYet(Q_FUNC_INFO); }
int SceneElementFrame::utilityState() const { notBuiltYet(Q_FUNC_INFO); return 0; }
void SceneElementFrame::lock(bool) { notBuiltYet(Q_FUNC_INFO); }
void SceneElementFrame::unlock(bool) { notBuiltYet(Q_FUNC_INFO); }
QRectF SceneElementFrame::getUnlockAread() const { notBuiltYet(Q_FUNC_INFO); return {}; }

void SceneElementFrame::notifyTransformAfterChanged(const QSet<QGraphicsItem*>& items)
{
    emit transformAfterChanged(items);
}
