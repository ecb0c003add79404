/*
 * Lets a picture of a view's viewport be kept and reused. ViewportLook::of takes a snapshot to
 * compare with a later one, and any difference means the kept pixels no longer fit. During a
 * paint, paintsIntoWindow tells the window from other targets, and copyPainted takes the finished
 * pixels out of the window's image instead of painting them again.
 */
#include "board/ViewportPixels.h"

#include <QBackingStore>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEngine>
#include <QRegion>

#include <utility>
#include <vector>

ViewportLook ViewportLook::of(const QGraphicsView* view)
{
    ViewportLook look;
    QWidget* viewport = view->viewport();
    look.scene = view->scene();
    look.viewport = viewport;
    look.transform = view->viewportTransform();
    look.size = viewport->size();
    look.pixelRatio = viewport->devicePixelRatioF();
    look.background = view->backgroundBrush();
    look.foreground = view->foregroundBrush();
    look.viewportBackground = viewport->palette().brush(viewport->backgroundRole());
    look.hints = view->renderHints();
    return look;
}

bool ViewportLook::operator==(const ViewportLook& other) const
{
    return scene == other.scene && viewport == other.viewport && transform == other.transform && size == other.size
           && pixelRatio == other.pixelRatio && background == other.background && foreground == other.foreground
           && viewportBackground == other.viewportBackground && hints == other.hints;
}

namespace ViewportPixels {

bool paintsIntoWindow(const QGraphicsView* view)
{
    QBackingStore* store = view->viewport()->backingStore();
    if (!store)
        return false;
    // Qt allows one painter at a time on a widget, and only during its paint event. The probe ends
    // at return, which frees the viewport for the next painter.
    QPainter probe(view->viewport());
    return probe.paintEngine() && probe.paintEngine()->paintDevice() == store->paintDevice();
}

bool copyPainted(const QPainter& onViewport, const QRegion& painted, QImage& picture)
{
    // The window's pixels hold the view's own painting, background included.
    QPaintDevice* device = onViewport.paintEngine() ? onViewport.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    // The viewport's place in the window, in the window's device pixels; a copy that would have
    // to be scaled or fall between pixels is left to the caller.
    const QTransform toWindow = onViewport.deviceTransform();
    const qreal ratio = picture.devicePixelRatio();
    if (toWindow.type() > QTransform::TxScale || toWindow.m11() != ratio || toWindow.m22() != ratio)
        return false;
    const auto* window = static_cast<const QImage*>(device);
    std::vector<std::pair<QRect, QRect>> copies;
    for (const QRect& rect : painted) {
        // At ratio 1.5 a rect at x = 10 lands on pixel 15 and passes; at x = 11 it lands on 16.5,
        // which toRect changes, so the copy is refused.
        const QRectF source = toWindow.mapRect(QRectF(rect));
        if (QRectF(source.toRect()) != source || !window->rect().contains(source.toRect()))
            return false;
        // Collected first and drawn later, so that a refusal at the last rect still leaves the
        // picture untouched.
        copies.emplace_back(rect, source.toRect());
    }
    QPainter into(&picture);
    // Replaces the old pixels, alpha included, instead of blending over them.
    into.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [target, source] : copies)
        into.drawImage(QRectF(target), *window, QRectF(source));
    return true;
}

} // namespace ViewportPixels
