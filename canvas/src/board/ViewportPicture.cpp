#include "board/ViewportPicture.h"

#include "canvas/IElement.h"

#include <QBackingStore>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QTimer>

#include <utility>

namespace {

// Antialiased edges reach a little beyond an item's rectangle.
constexpr int kDirtyEdge = 2;
// Pictures of pages left that are kept (each as large as the viewport).
constexpr std::size_t kKeptPages = 3;

// Whether the scene holds anything but the page's own background. An empty page paints as
// quickly as its picture would be copied, and a board that waits with an empty page keeps no
// picture as large as its viewport: the picture is made with the first element.
bool holdsElements(const QGraphicsScene* scene)
{
    // In no particular order (the index skips its sort for -1); on a written page the first item
    // is an element already.
    for (const QGraphicsItem* item : scene->items(Qt::SortOrder(-1)))
        if (dynamic_cast<const IElement*>(item))
            return true;
    return false;
}

} // namespace

ViewportPicture::ViewportPicture(QGraphicsView* view)
    : m_view(view)
{
}

ViewportPicture::~ViewportPicture()
{
    QObject::disconnect(m_sceneChanges);
    dropAllKept();
}

void ViewportPicture::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart(Look());
}

ViewportPicture::Look ViewportPicture::currentLook() const
{
    return ViewportLook::of(m_view);
}

void ViewportPicture::restart(const Look& look)
{
    QObject::disconnect(m_sceneChanges);
    if (m_enabled && m_look.scene && look.scene != m_look.scene)
        keepCurrent();
    m_look = look;
    m_valid = QRegion();
    m_missing = QRegion();
    m_image = QImage();
    if (!m_enabled) {
        dropAllKept();
        return;
    }
    if (!look.scene || look.size.isEmpty())
        return;
    takeUpKept(look);
    if (m_image.isNull() && holdsElements(look.scene))
        makeImage();
    m_sceneChanges = QObject::connect(look.scene, &QGraphicsScene::changed, m_view,
                                      [this](const QList<QRectF>& rects) { sceneChanged(rects); });
}

void ViewportPicture::makeImage()
{
    m_image = QImage(m_look.size * m_look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(m_look.pixelRatio);
}

void ViewportPicture::keepCurrent()
{
    QGraphicsScene* scene = m_look.scene;
    if (!scene || m_image.isNull() || m_valid.isEmpty())
        return;
    dropKept(scene);
    m_kept.insert(m_kept.begin(), Kept{m_look, m_image, m_valid});
    // Any change in the page while it is not shown, even one reported later for a change made
    // before it was left, makes its picture stale.
    m_keptChanges.insert(m_keptChanges.begin(),
                         QObject::connect(scene, &QGraphicsScene::changed, m_view, [this, scene] { dropKept(scene); }));
    while (m_kept.size() > kKeptPages) {
        QObject::disconnect(m_keptChanges.back());
        m_kept.pop_back();
        m_keptChanges.pop_back();
    }
}

void ViewportPicture::takeUpKept(const Look& look)
{
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].look.scene != look.scene)
            continue;
        if (m_kept[i].look == look) {
            m_image = m_kept[i].image;
            m_valid = m_kept[i].valid;
        }
        dropKept(look.scene);
        return;
    }
}

void ViewportPicture::dropKept(const QGraphicsScene* scene)
{
    // A deleted page's picture goes whenever one is dropped.
    for (std::size_t i = m_kept.size(); i-- > 0;) {
        if (m_kept[i].look.scene && m_kept[i].look.scene != scene)
            continue;
        QObject::disconnect(m_keptChanges[i]);
        m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(i));
        m_keptChanges.erase(m_keptChanges.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ViewportPicture::dropAllKept()
{
    for (const QMetaObject::Connection& c : m_keptChanges)
        QObject::disconnect(c);
    m_kept.clear();
    m_keptChanges.clear();
}

void ViewportPicture::sceneChanged(const QList<QRectF>& sceneRects)
{
    // The first change of an empty page: from now on what the view paints is taken in. The
    // areas it does not paint again hold the page's background alone, which is quick to paint.
    if (m_image.isNull())
        makeImage();
    const QRectF whole = m_look.scene ? m_look.scene->sceneRect() : QRectF();
    for (const QRectF& rect : sceneRects) {
        if (rect == whole) {
            // The whole scene changed (an item left it, or it was updated as a whole): the scene
            // reports only its scene rectangle, but items beside it, which the view shows, may have
            // changed too.
            m_valid = QRegion();
            m_view->viewport()->update();
            return;
        }
        m_valid -= m_view->mapFromScene(rect).boundingRect().adjusted(-kDirtyEdge, -kDirtyEdge, kDirtyEdge, kDirtyEdge);
    }
}

QRegion ViewportPicture::toPaint(QPaintEvent* event)
{
    if (!m_enabled || m_drawing)
        return event->region();
    const Look look = currentLook();
    if (!(look == m_look))
        restart(look);
    m_onWindow = false;
    // A grab or render of the board gets the view's own painting: the picture answers only for
    // the window, where a change the scene has not reported yet is painted when it reports it.
    if (m_image.isNull() || !paintsIntoWindow())
        return event->region();
    m_onWindow = true;
    const QRegion area = event->region() & QRect(QPoint(), look.size);
    return event->region() - (area & m_valid);
}

bool ViewportPicture::paintsIntoWindow() const
{
    return ViewportPixels::paintsIntoWindow(m_view);
}

void ViewportPicture::finishPaint(const QRegion& painted, const QRegion& held)
{
    if (!m_enabled || m_drawing || m_image.isNull() || !std::exchange(m_onWindow, false))
        return;
    QPainter painter(m_view->viewport());
    const QRegion missing = painted & QRect(QPoint(), m_look.size);
    if (!missing.isEmpty() && !takeInPainted(painter, missing))
        drawLater(missing);
    if (held.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(held);
    painter.drawImage(QPointF(0, 0), m_image);
}

bool ViewportPicture::takeInPainted(const QPainter& onViewport, const QRegion& painted)
{
    if (!ViewportPixels::copyPainted(onViewport, painted, m_image))
        return false;
    m_valid += painted;
    return true;
}

void ViewportPicture::drawLater(const QRegion& missing)
{
    // Drawn into the picture once the view has painted it and the loop is idle: a paint event
    // cannot hold a second paint of the same widget.
    m_missing += missing;
    if (!m_drawScheduled) {
        m_drawScheduled = true;
        QTimer::singleShot(0, m_view, [this] { drawMissing(); });
    }
}

void ViewportPicture::drawMissing()
{
    m_drawScheduled = false;
    if (!m_enabled)
        return;
    const Look look = currentLook();
    if (!(look == m_look)) {
        restart(look);
        return;  // the next paint says what is missing
    }
    const QRegion missing = m_missing & QRect(QPoint(), look.size);
    m_missing = QRegion();
    if (missing.isEmpty() || m_image.isNull())
        return;
    m_drawing = true;
    // The view's own painting, background included, into the picture at the same place.
    m_view->viewport()->render(&m_image, missing.boundingRect().topLeft(), missing, QWidget::DrawWindowBackground);
    m_drawing = false;
    m_valid += missing;
}
