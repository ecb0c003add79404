#include "board/ToolDragPicture.h"

#include "canvas/IElement.h"
#include "canvas/ItemUtils.h"

#include <QBackingStore>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Antialiased edges reach a little beyond an item's rectangle.
constexpr int kEdge = 2;
// More lifted items than this (a tool under the handwriting) and the drag is painted as before.
constexpr int kMostLifted = 16;

} // namespace

ToolDragPicture::ToolDragPicture(QGraphicsView* view, PaintItems paintItems)
    : m_view(view)
    , m_paintItems(std::move(paintItems))
{
}

ToolDragPicture::~ToolDragPicture()
{
    QObject::disconnect(m_sceneChanges);
}

ToolDragPicture::Look ToolDragPicture::currentLook() const
{
    return ViewportLook::of(m_view);
}

void ToolDragPicture::startIfToolGrabbed()
{
    QGraphicsScene* scene = m_view->scene();
    QGraphicsItem* grabber = scene ? scene->mouseGrabberItem() : nullptr;
    if (m_active || !grabber || !ItemUtils::isGeometryTool(grabber) || m_view->viewport()->size().isEmpty())
        return;
    const QGraphicsItem* tool = grabber->topLevelItem();
    QVector<QGraphicsItem*> tops;
    std::optional<qreal> topElement;
    for (QGraphicsItem* item : scene->items(Qt::SortOrder(-1))) {
        if (item->parentItem())
            continue;
        tops.append(item);
        if (dynamic_cast<IElement*>(item))
            topElement = std::max(topElement.value_or(item->zValue()), item->zValue());
    }
    const qreal from = std::min(tool->zValue(), topElement.value_or(tool->zValue()));
    QVector<QGraphicsItem*> lifted;
    for (QGraphicsItem* item : qAsConst(tops)) {
        if (item->zValue() < from)
            continue;
        if (lifted.size() == kMostLifted)
            return;
        lifted.append(item);
    }
    // The stacking order: by z, and where two share a z, the scene's own order decides.
    std::sort(lifted.begin(), lifted.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    for (int i = 1; i < lifted.size(); ++i) {
        if (lifted[i]->zValue() != lifted[i - 1]->zValue())
            continue;
        QVector<QGraphicsItem*> ordered;
        for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
            if (!item->parentItem() && lifted.contains(item))
                ordered.append(item);
        lifted = ordered;
        break;
    }
    m_lifted = lifted;
    m_floor = from;
    m_liftedWere = liftedItemRects();
    m_active = true;
    m_look = currentLook();
    m_image = QImage(m_look.size * m_look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(m_look.pixelRatio);
    m_valid = QRegion();
    m_missing = QRegion();
    m_seeded = false;
    m_sceneChanges = QObject::connect(scene, &QGraphicsScene::changed, m_view,
                                      [this](const QList<QRectF>& rects) { sceneChanged(rects); });
    // The next paint takes in the page as the window shows it, outside the lifted items.
    m_view->viewport()->update(liftedArea());
}

void ToolDragPicture::stop()
{
    if (!m_active)
        return;
    QObject::disconnect(m_sceneChanges);
    m_active = false;
    // The lifted items were last painted over the picture, which the view does not know of: it
    // paints them where they are now, so that it knows what to repaint when they next move.
    if (m_look.viewport == m_view->viewport() && m_look.scene == m_view->scene())
        m_view->viewport()->update(liftedArea());
    m_lifted.clear();
    m_liftedWere.clear();
    m_image = QImage();
    m_valid = QRegion();
    m_missing = QRegion();
}

bool ToolDragPicture::isLifted(const QGraphicsItem* topLevel) const
{
    return std::find(m_lifted.cbegin(), m_lifted.cend(), topLevel) != m_lifted.cend();
}

QRectF ToolDragPicture::liftedSceneRect(const QGraphicsItem* item) const
{
    return item->sceneBoundingRect() | item->mapRectToScene(item->childrenBoundingRect());
}

QRegion ToolDragPicture::liftedArea() const
{
    QRegion area;
    for (const QGraphicsItem* item : m_lifted)
        area += m_view->mapFromScene(liftedSceneRect(item)).boundingRect().adjusted(-kEdge, -kEdge, kEdge, kEdge);
    return area;
}

QVector<QRectF> ToolDragPicture::liftedItemRects() const
{
    // What the scene reports when a lifted item or one of its children changes: its rectangle in
    // the scene, before and after the change.
    QVector<QRectF> rects;
    QVector<const QGraphicsItem*> pending(m_lifted.cbegin(), m_lifted.cend());
    while (!pending.isEmpty()) {
        const QGraphicsItem* item = pending.takeLast();
        rects.append(item->sceneTransform().mapRect(item->boundingRect()));
        for (const QGraphicsItem* child : item->childItems())
            pending.append(child);
    }
    return rects;
}

void ToolDragPicture::sceneChanged(const QList<QRectF>& rects)
{
    const QRectF whole = m_look.scene ? m_look.scene->sceneRect() : QRectF();
    const QVector<QRectF> liftedNow = liftedItemRects();
    auto same = [](const QRectF& a, const QRectF& b) {
        constexpr double kSlack = 0.5;
        return qAbs(a.left() - b.left()) < kSlack && qAbs(a.top() - b.top()) < kSlack
               && qAbs(a.right() - b.right()) < kSlack && qAbs(a.bottom() - b.bottom()) < kSlack;
    };
    // A lifted item's own change reports its whole rectangle; anything else (an item beside or
    // under it, a part of an item) is a change of the page in the picture.
    auto isLiftedChange = [&](const QRectF& rect) {
        auto matches = [&](const QRectF& lifted) { return same(rect, lifted); };
        return std::any_of(liftedNow.cbegin(), liftedNow.cend(), matches)
               || std::any_of(m_liftedWere.cbegin(), m_liftedWere.cend(), matches);
    };
    for (const QRectF& rect : rects) {
        if (rect == whole) {
            // An item left the scene, or all of it changed: a lifted item may be gone.
            stop();
            m_view->viewport()->update();
            return;
        }
        if (isLiftedChange(rect))
            continue;
        if (!liftNewItems(rect)) {
            stop();
            m_view->viewport()->update();
            return;
        }
        m_valid -= m_view->mapFromScene(rect).boundingRect().adjusted(-kEdge, -kEdge, kEdge, kEdge);
    }
    m_liftedWere = liftedItemRects();
}

bool ToolDragPicture::liftNewItems(const QRectF& rect)
{
    QGraphicsScene* scene = m_view->scene();
    if (!scene)
        return true;
    for (QGraphicsItem* item : scene->items(rect, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1))) {
        if (item->parentItem() || item->zValue() < m_floor || isLifted(item))
            continue;
        if (m_lifted.size() == kMostLifted)
            return false;
        // Added last, it is stacked above the lifted items of its own z.
        auto at = std::upper_bound(m_lifted.begin(), m_lifted.end(), item->zValue(),
                                   [](qreal z, const QGraphicsItem* other) { return z < other->zValue(); });
        m_lifted.insert(at, item);
        // A paint may have taken it into the picture before the scene reported it.
        m_valid -= m_view->mapFromScene(liftedSceneRect(item)).boundingRect().adjusted(-kEdge, -kEdge, kEdge, kEdge);
    }
    return true;
}

bool ToolDragPicture::paintsIntoWindow() const
{
    return ViewportPixels::paintsIntoWindow(m_view);
}

void ToolDragPicture::paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& paintView)
{
    if (m_drawing || !(currentLook() == m_look) || !paintsIntoWindow()) {
        // Drawing the picture, a grab or render of the board, or a board that changed its look:
        // the view paints alone (a changed look ends the picture).
        if (!m_drawing && !(currentLook() == m_look))
            stop();
        paintView(event);
        return;
    }
    const QRegion area = event->region() & QRect(QPoint(), m_look.size);
    const QRegion held = area & m_valid;
    const QRegion rest = event->region() - held;
    if (!rest.isEmpty()) {
        QPaintEvent restOnly(rest);
        paintView(&restOnly);
    }
    const QRegion lifted = liftedArea();
    QPainter painter(m_view->viewport());
    if (!held.isEmpty()) {
        // The view's whole items reach past `rest`: the picture goes over them, then the lifted items.
        painter.setClipRegion(held);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), m_image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHints(m_view->renderHints());
        painter.setWorldTransform(m_look.transform);
        QVector<QGraphicsItem*> over;
        const QRegion heldLifted = held & lifted;
        for (QGraphicsItem* item : qAsConst(m_lifted))
            if (heldLifted.intersects(m_view->mapFromScene(liftedSceneRect(item)).boundingRect().adjusted(-kEdge, -kEdge, kEdge, kEdge)))
                over.append(item);
        if (!over.isEmpty())
            m_paintItems(&painter, over);
        painter.resetTransform();
        painter.setClipping(false);
    }
    // What the view painted outside the lifted items is the page without them; at the drag's
    // first paint so is all the window shows outside them.
    const QRegion painted = rest & QRect(QPoint(), m_look.size);
    const QRegion page = (std::exchange(m_seeded, true) ? painted : QRegion(QRect(QPoint(), m_look.size))) - lifted;
    if (!page.isEmpty() && !takeInPainted(painter, page))
        drawLater(page);
    if (!(painted & lifted).isEmpty())
        drawLater(painted & lifted);
}

bool ToolDragPicture::takeInPainted(const QPainter& onViewport, const QRegion& painted)
{
    if (!ViewportPixels::copyPainted(onViewport, painted, m_image))
        return false;
    m_valid += painted;
    return true;
}

void ToolDragPicture::drawLater(const QRegion& missing)
{
    // A paint event cannot hold a second paint of the same widget: drawn when the loop is idle.
    m_missing += missing;
    if (!m_drawScheduled) {
        m_drawScheduled = true;
        QTimer::singleShot(0, m_view, [this] { drawMissing(); });
    }
}

void ToolDragPicture::drawMissing()
{
    m_drawScheduled = false;
    if (!m_active || m_image.isNull())
        return;
    if (!(currentLook() == m_look)) {
        stop();
        return;
    }
    const QRegion missing = (m_missing - m_valid) & QRect(QPoint(), m_look.size);
    m_missing = QRegion();
    if (missing.isEmpty())
        return;
    m_drawing = true;
    // The view's own painting, background included, without the lifted items.
    m_view->viewport()->render(&m_image, missing.boundingRect().topLeft(), missing, QWidget::DrawWindowBackground);
    m_drawing = false;
    m_valid += missing;
}
