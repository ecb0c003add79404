#include "frames/FrameDragInput.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/ItemPlacement.h"

#include <QGestureEvent>
#include <QGraphicsItem>
#include <QLineF>
#include <QPinchGesture>

#include <algorithm>
#include <utility>

FrameDragInput::FrameDragInput(Host& host)
    : m_host(host)
    , m_pressedHandle(Q_CANVAS_ENUM::Handle_None)
{
}

void FrameDragInput::begin(FrameDrag::Kind kind, int handle, const QPointF& scenePress)
{
    QGraphicsItem* item = m_host.dragItem();
    if (!item)
        return;
    const QRectF r = m_host.dragRect();
    // The minimum is on the screen; in the item's own units it depends on the zoom and the
    // item's scale along each side.
    const QTransform toView = item->sceneTransform() * m_host.dragSceneToView();
    const double unitX = r.width() > 0 ? QLineF(toView.map(r.topLeft()), toView.map(r.topRight())).length() / r.width() : 1;
    const double unitY = r.height() > 0 ? QLineF(toView.map(r.topLeft()), toView.map(r.bottomLeft())).length() / r.height() : 1;
    const double side = m_host.dragMinimumSide();
    const QSizeF minimum(side / std::max(unitX, 1e-9), side / std::max(unitY, 1e-9));
    m_drag.start(kind, handle, r, item->sceneTransform(), scenePress, minimum, m_host.dragProportional());
    m_moved = false;
    m_before.clear();
    for (QGraphicsItem* selected : m_host.dragItems())
        m_before.insert(selected, selected->sceneTransform());
}

void FrameDragInput::apply(const QTransform& sceneTransform)
{
    QGraphicsItem* item = m_host.dragItem();
    if (!item)
        return;
    const bool first = !m_moved;
    if (first) {
        m_moved = true;
        m_host.dragStarted();
    }
    if (m_drag.kind() == FrameDrag::Kind::Move && m_host.dragShowUnplaced(sceneTransform, first)) {
        m_unplaced = sceneTransform;
    } else {
        // A host that stops showing it has placed it where it showed it.
        placeUnplaced();
        setSceneTransform(item, sceneTransform);
    }
    m_host.dragChanged();
}

void FrameDragInput::placeUnplaced()
{
    if (!m_unplaced)
        return;
    const QTransform at = *std::exchange(m_unplaced, std::nullopt);
    if (QGraphicsItem* item = m_host.dragItem())
        setSceneTransform(item, at);
    m_host.dragPlaced();
}

void FrameDragInput::finish()
{
    placeUnplaced();
    const bool moved = m_moved;
    m_drag.stop();
    m_moved = false;
    const QMap<QGraphicsItem*, QTransform> before = std::exchange(m_before, {});
    if (!moved)
        return;
    const QList<QGraphicsItem*> selected = m_host.dragItems();
    // The items may have gone with their page during the drag.
    if (selected.isEmpty())
        return;
    m_host.dragFinished(QSet<QGraphicsItem*>(selected.cbegin(), selected.cend()), before);
}

void FrameDragInput::end()
{
    if (m_drag.active())
        finish();
    m_pressedHandle = Q_CANVAS_ENUM::Handle_None;
}

void FrameDragInput::press(const QPointF& pos)
{
    end();
    const int handle = m_host.dragHitTest(pos);
    m_pressedHandle = handle;
    if (handle == Q_CANVAS_ENUM::Handle_None || handle == Q_CANVAS_ENUM::Handle_Unlock || m_host.dragLocked())
        return;
    begin(FrameDrag::kindOf(handle), handle, m_host.dragToScene(pos));
}

void FrameDragInput::move(const QPointF& pos)
{
    if (!m_drag.active() || m_host.dragLocked())
        return;
    apply(m_drag.transformAt(m_host.dragToScene(pos)));
}

void FrameDragInput::release(const QPointF& pos)
{
    const int pressed = std::exchange(m_pressedHandle, static_cast<int>(Q_CANVAS_ENUM::Handle_None));
    if (m_drag.active()) {
        // A press and release in one place is a click: nothing moved, nothing to undo.
        const QTransform last = m_drag.transformAt(m_host.dragToScene(pos));
        if (!m_host.dragLocked() && m_drag.kind() != FrameDrag::Kind::Pinch
            && (m_moved || last != m_drag.startTransform()))
            apply(last);
        finish();
        return;
    }
    // The unlock control is a button: pressed and released on it.
    if (pressed == Q_CANVAS_ENUM::Handle_Unlock && m_host.dragLocked()
        && m_host.dragHitTest(pos) == Q_CANVAS_ENUM::Handle_Unlock)
        m_host.dragUnlockClicked();
}

void FrameDragInput::gesture(QGestureEvent* event)
{
    auto* pinch = event ? static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture)) : nullptr;
    if (!pinch || m_host.dragLocked() || !m_host.dragItem())
        return;
    if (pinch->state() == Qt::GestureStarted || m_drag.kind() != FrameDrag::Kind::Pinch) {
        end();
        begin(FrameDrag::Kind::Pinch, Q_CANVAS_ENUM::Handle_None, QPointF());
    }
    apply(m_drag.pinchedBy(pinch->totalScaleFactor()));
    // A pinch that comes as one event (forwarded, or with no state) is a whole gesture.
    if (pinch->state() == Qt::GestureFinished || pinch->state() == Qt::GestureCanceled || pinch->state() == Qt::NoGesture)
        finish();
    event->accept(pinch);
}
