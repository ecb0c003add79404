#include "canvas/ElementFrame.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// The frame's drawing, hit testing and drags come with the selection stage; until then every
// operation logs "not built yet" and the frame stays hidden.

struct ElementFrame::Private
{
};

ElementFrame::ElementFrame(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

ElementFrame::~ElementFrame() = default;

QWidget* ElementFrame::frameWidget()
{
    return this;
}

void ElementFrame::updateFrame(const QPointF&, double, double) { notBuiltYet(Q_FUNC_INFO); }
QSizeF ElementFrame::frameSize() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QPointF ElementFrame::framePosition() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void ElementFrame::setFramePosition(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::setFrameSize(double, double) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::drawFrame(QPainter*) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::drawHandles(QPainter*) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::showFrame(bool) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::setSelect(QList<QGraphicsItem*>, bool) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::setEventSource(QList<QGraphicsItem*>) { notBuiltYet(Q_FUNC_INFO); }
QList<QGraphicsItem*> ElementFrame::eventSource() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void ElementFrame::setItemGroupVisible(bool) { notBuiltYet(Q_FUNC_INFO); }
bool ElementFrame::isItemGroup(QGraphicsItem*) const { notBuiltYet(Q_FUNC_INFO); return false; }
void ElementFrame::inputMousePress(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::inputMouseMove(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::inputMouseRelease(const QPointF&, Qt::KeyboardModifiers) { notBuiltYet(Q_FUNC_INFO); }
int ElementFrame::hitTest(const QPoint&) const { notBuiltYet(Q_FUNC_INFO); return Q_CANVAS_ENUM::Handle_None; }
void ElementFrame::setControlHandlerSize(const QSize&) { notBuiltYet(Q_FUNC_INFO); }
QRectF ElementFrame::getTopLeftArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getTopRightArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getBottomLeftArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getBottomRightArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getLeftMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getTopMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getRightMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getBottomMidArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void ElementFrame::emitSelectionChanged(bool) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::updateFrame() { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::inputGestureEvent(QGestureEvent*) { notBuiltYet(Q_FUNC_INFO); }
double ElementFrame::handleRadius() const { notBuiltYet(Q_FUNC_INFO); return 0; }
double ElementFrame::rotateHandleDistance() const { notBuiltYet(Q_FUNC_INFO); return 0; }
QSize ElementFrame::handleHitSize() const { notBuiltYet(Q_FUNC_INFO); return {}; }
bool ElementFrame::isProportionalScale() const { notBuiltYet(Q_FUNC_INFO); return false; }
void ElementFrame::setProportionalScale(bool, bool) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::lock(bool) { notBuiltYet(Q_FUNC_INFO); }
void ElementFrame::unlock(bool) { notBuiltYet(Q_FUNC_INFO); }
QRectF ElementFrame::getUnlockAread() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QRectF ElementFrame::getRotationArea() const { notBuiltYet(Q_FUNC_INFO); return {}; }

void ElementFrame::notifyTransformAfterChanged(const QSet<QGraphicsItem*>& items)
{
    emit transformAfterChanged(items);
}
