#include "board/SelectionDragPicture.h"

#include "canvas/FrameInternalItemGroup.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <utility>

namespace {

// Antialiased edges reach a little beyond an item's rectangle.
constexpr int kSelectionEdge = 2;
// How far beyond the view the selection's picture reaches, in viewport pixels.
constexpr int kReach = 256;
// Fewer elements than this repaint quickly enough at each step: the pictures would cost more.
constexpr int kManyElements = 50;

// Whether a top-level item other than `moving` is painted above it.
bool anythingAboveSelection(const QGraphicsScene* scene, const QGraphicsItem* moving)
{
    // In no particular order (the index skips its sort for -1).
    for (const QGraphicsItem* item : scene->items(Qt::SortOrder(-1))) {
        if (item == moving || item->parentItem() || !item->isVisible())
            continue;
        // An item of the same z may be stacked either way: taken as above.
        if (item->zValue() >= moving->zValue()) {
            return true;
        }
    }
    return false;
}

} // namespace

SelectionDragPicture::SelectionDragPicture(QGraphicsView* view, PaintItems paintItems)
    : m_view(view)
    , m_paintItems(std::move(paintItems))
{
}

SelectionDragPicture::~SelectionDragPicture()
{
    QObject::disconnect(m_sceneChanges);
}

bool SelectionDragPicture::isLeftOut(const QGraphicsItem* topLevel) const
{
    return topLevel == m_moving;
}

bool SelectionDragPicture::show(QGraphicsItem* moving, const QTransform& sceneTransform, bool firstStep,
                                std::function<void()> place)
{
    if (firstStep) {
        stop();
        m_declined = false;
    }
    if (m_active && moving != m_moving)
        stop();
    if (m_declined)
        return false;
    if (!m_active && !start(moving)) {
        m_declined = true;
        return false;
    }
    if (!(ViewportLook::of(m_view) == m_look)) {
        stop();
        return false;
    }
    // Row vectors: the start, then the move's own part.
    const QTransform shift = m_startInverse * sceneTransform;
    if (shift.type() > QTransform::TxTranslate) {
        stop();
        return false;
    }
    const QPoint offset = (m_look.transform.map(QPointF(shift.dx(), shift.dy())) - m_look.transform.map(QPointF())).toPoint();
    // A part of the selection that was not drawn would come into view.
    const QRect viewport(QPoint(), m_look.size);
    if (!m_drawn.translated(offset).contains(m_box.translated(offset) & viewport)) {
        stop();
        return false;
    }
    m_place = std::move(place);
    const QRect before = shownArea();
    m_offset = offset;
    m_view->viewport()->update(QRegion(before) + shownArea());
    return true;
}

bool SelectionDragPicture::start(QGraphicsItem* moving)
{
    QGraphicsScene* scene = m_view->scene();
    if (!moving || !scene || moving->scene() != scene || moving->parentItem()
        || moving->type() != Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup
        || moving->childItems().size() < kManyElements || !m_view->viewport()->isVisible())
        return false;
    const ViewportLook look = ViewportLook::of(m_view);
    const QRect viewport(QPoint(), look.size);
    if (look.size.isEmpty() || look.transform.type() > QTransform::TxScale)
        return false;
    const QRectF sceneBox = moving->sceneBoundingRect() | moving->mapRectToScene(moving->childrenBoundingRect());
    const QRect box = look.transform.mapRect(sceneBox).toAlignedRect().adjusted(-kSelectionEdge, -kSelectionEdge, kSelectionEdge, kSelectionEdge);
    // What lies outside the view has no picture to come into it from.
    if (anythingAboveSelection(scene, moving))
        return false;

    m_look = look;
    m_moving = moving;
    m_startInverse = moving->sceneTransform().inverted();
    m_box = box;
    // What lies out of the view is drawn as far as a move can bring it in before the items are
    // placed for real.
    m_drawn = box & viewport.adjusted(-kReach, -kReach, kReach, kReach);
    m_offset = QPoint();
    // The page without the selection: the view's own painting with the selection left out.
    m_page = QImage(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_page.setDevicePixelRatio(look.pixelRatio);
    m_drawing = true;
    m_view->viewport()->render(&m_page, QPoint(), QRegion(viewport), QWidget::DrawWindowBackground);
    m_drawing = false;
    // The selection alone, as the view paints it, with the outlines of its members.
    m_selection = QImage(m_drawn.size() * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_selection.setDevicePixelRatio(look.pixelRatio);
    m_selection.fill(Qt::transparent);
    {
        QPainter painter(&m_selection);
        painter.setRenderHints(m_view->renderHints());
        const QTransform toPicture = look.transform * QTransform::fromTranslate(-m_drawn.x(), -m_drawn.y());
        // The group paints its outlines before its members paint over them.
        if (auto* group = dynamic_cast<FrameInternalItemGroup*>(moving); group && group->isOutlineVisible()) {
            painter.setWorldTransform(moving->sceneTransform() * toPicture);
            group->paintOutline(&painter);
        }
        painter.setWorldTransform(toPicture);
        m_paintItems(&painter, {moving});
    }
    m_sceneChanges = QObject::connect(scene, &QGraphicsScene::changed, m_view,
                                      [this](const QList<QRectF>& rects) { sceneChanged(rects); });
    // Each paint covers its area with the page's picture: the viewport's own fill before it
    // would be painted over at once.
    m_wasOpaque = m_view->viewport()->testAttribute(Qt::WA_OpaquePaintEvent);
    m_view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_active = true;
    return true;
}

void SelectionDragPicture::sceneChanged(const QList<QRectF>& rects)
{
    // Nothing in the scene changes while the selection is only shown moved: whatever changed
    // there may lie under the selection or in it, and the view shows it from now on.
    if (!rects.isEmpty())
        stop();
}

void SelectionDragPicture::endMove()
{
    m_place = nullptr;
    stop();
}

void SelectionDragPicture::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_declined = true;
    QObject::disconnect(m_sceneChanges);
    if (m_look.viewport)
        m_look.viewport->setAttribute(Qt::WA_OpaquePaintEvent, m_wasOpaque);
    const QRegion shown = QRegion(shownArea()) + m_drawn;
    m_moving = nullptr;
    m_page = QImage();
    m_selection = QImage();
    // The item goes where it was shown; the scene then repaints where it was and where it is.
    if (const std::function<void()> place = std::exchange(m_place, nullptr))
        place();
    if (m_look.viewport == m_view->viewport())
        m_view->viewport()->update(shown);
}

void SelectionDragPicture::paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& paintView)
{
    if (m_drawing || !m_active || !ViewportPixels::paintsIntoWindow(m_view)) {
        paintView(event);
        return;
    }
    if (!(ViewportLook::of(m_view) == m_look)) {
        // Not placed inside a paint: the view paints what the scene holds now, and the item is
        // placed when the loop is next free.
        QTimer::singleShot(0, m_view, [this] { stop(); });
        paintView(event);
        return;
    }
    QPainter painter(m_view->viewport());
    painter.setClipRegion(event->region());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), m_page);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(shownArea().topLeft()), m_selection);
}
