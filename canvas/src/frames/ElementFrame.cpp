#include "canvas/ElementFrame.h"

#include "canvas/FrameInternalItemGroup.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "common/CanvasNotBuiltYet.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QSet>

// The selection itself is here: the selected items, several of them in the item group. The
// frame's drawing, hit testing and drags come with the frame stage; until then those operations
// log "not built yet" and the frame stays hidden.

struct ElementFrame::Private
{
    QList<QGraphicsItem*> source;
    // The scene of the selected items: when it goes, the items and the group went with it.
    QPointer<QGraphicsScene> scene;
    FrameInternalItemGroup* group = nullptr;

    bool alive() const { return !scene.isNull(); }
    // Every item back on its page with its scene transform; the empty group goes.
    void dissolveGroup()
    {
        if (!group)
            return;
        if (alive()) {
            for (QGraphicsItem* item : group->childItems())
                group->removeFromGroup(item);
            delete group;
        }
        group = nullptr;
    }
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
void ElementFrame::setItemGroupVisible(bool) { notBuiltYet(Q_FUNC_INFO); }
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
// The widget frame has no selection signal of its own.
void ElementFrame::emitSelectionChanged(bool) {}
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

void ElementFrame::setSelect(QList<QGraphicsItem*> items, bool select)
{
    if (!d->alive()) {
        d->source.clear();
        d->group = nullptr;
    }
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
        d->source = kept;
        if (d->source.size() < 2)
            d->dissolveGroup();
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
    if (d->source.size() < 2)
        return;
    // Several items move, scale and turn together: they go into one group, which stands where the
    // topmost of them stood.
    d->group = new FrameInternalItemGroup;
    double top = d->source.first()->zValue();
    for (QGraphicsItem* item : qAsConst(d->source))
        top = qMax(top, item->zValue());
    d->group->setZValue(top);
    // Filled while hidden: a shown group repaints and re-measures all it holds at every item added.
    d->group->hide();
    d->scene->addItem(d->group);
    for (QGraphicsItem* item : qAsConst(d->source))
        if (item->scene() == d->scene)
            d->group->addToGroup(item);
    d->group->show();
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
