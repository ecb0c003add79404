/*
 * Turns a press, move and release of the mouse into small translations of scene items. MouseDown
 * notes the start, every MouseMove hands moveItems the step since the previous position, and
 * MouseUp ends the drag. Before an item's first step moveItems stores its transform in the item's
 * own data, where reset finds it, so the tool keeps no list of moved items.
 */
#include "Camera/KtHandTool.h"

#include "Camera/KtCameraScene.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTransform>
#include <QVariant>

namespace {

// Where an item keeps its transform from before its first move.
constexpr int kOriginalTransformKey = 0;

} // namespace

KtHandTool::KtHandTool(QAbstractScrollArea* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
}

void KtHandTool::MouseDown(QMouseEvent* event)
{
    m_dragging = true;
    // Positions are rounded before they are subtracted, so steps stay whole and no rounding error
    // builds up: 10.4 then 12.6 become 10 and 13, a step of 3.
    m_lastX = qRound(event->localPos().x());
    m_lastY = qRound(event->localPos().y());
    event->accept();
}

void KtHandTool::MouseMove(QMouseEvent* event)
{
    if (m_dragging) {
        const double x = qRound(event->localPos().x());
        const double y = qRound(event->localPos().y());
        moveItems(x - m_lastX, y - m_lastY);
        m_lastX = x;
        m_lastY = y;
    }
    event->accept();
}

void KtHandTool::MouseUp(QMouseEvent*)
{
    m_dragging = false;
}

void KtHandTool::moveItems(double dx, double dy)
{
    auto* view = qobject_cast<QGraphicsView*>(m_view);
    auto* scene = view ? qobject_cast<KtCameraScene*>(view->scene()) : nullptr;
    if (!scene)
        return;
    for (QGraphicsItem* item : scene->ownItems()) {
        if (item->type() == QGraphicsEllipseItem::Type)
            continue;
        const QTransform t = item->transform();
        // Stored once: a later step must not overwrite it, or reset would go back only to the
        // middle of the drag.
        if (!item->data(kOriginalTransformKey).isValid())
            item->setData(kOriginalTransformKey, QVariant::fromValue(t));
        // The translation alone changes: a turned or scaled item moves by screen pixels.
        item->setTransform(QTransform(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31() + dx,
                                      t.m32() + dy, t.m33()));
    }
    scene->update(QRectF());
}

void KtHandTool::reset()
{
    auto* view = qobject_cast<QGraphicsView*>(m_view);
    if (!view || !view->scene())
        return;
    for (QGraphicsItem* item : view->scene()->items(Qt::DescendingOrder)) {
        const QVariant stored = item->data(kOriginalTransformKey);
        // No stored transform means the item was never moved. The value is kept after a reset, so
        // later drags still return to the same place.
        if (!stored.isValid())
            continue;
        item->setTransform(stored.canConvert<QTransform>() ? stored.value<QTransform>() : QTransform());
    }
}
