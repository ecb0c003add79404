/*
 * Joins the painted shape with the visible child widgets and hands the result to the platform as
 * the window's input region. Without a compositing manager the same region also becomes the
 * window's mask. update() remembers the last region and compositing state, so a repeated call with
 * nothing changed ends early.
 */
#include "ToolInputRegion.h"

#include "platform/WindowInputRegion.h"
#include "platform/WindowMetrics.h"

#include <QPainter>
#include <QWidget>

namespace {

// A mask of no pixels: Qt reads an empty region as no mask at all, so a point beside the window
// stands for it.
const QRegion kShowsNothing(QRect(-1, -1, 1, 1));

} // namespace

QRegion ToolInputRegion::withVisibleChildren(const QWidget& window, const QRegion& shape)
{
    QRegion region = shape;
    for (const QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Children that are windows have their geometry in screen coordinates, so they are left
        // out.
        if (child->isVisible() && !child->isWindow())
            region += child->geometry();
    }
    return region;
}

bool ToolInputRegion::composited()
{
    return Platform::windowMetrics().compositingManagerRunning();
}

void ToolInputRegion::paintBackdrop(QPainter& painter, const QRect& area)
{
    if (!composited())
        painter.fillRect(area, Qt::white);
}

void ToolInputRegion::update(QWidget& window, const QRegion& shape)
{
    const QRegion region = withVisibleChildren(window, shape);
    const bool composed = composited();
    // m_told stays false until a native window has been told, so calls made before that are not
    // skipped.
    if (m_told && region == m_region && composed == m_composited)
        return;
    m_region = region;
    m_composited = composed;
    if (composed) {
        // Removes a mask left from a time without compositing.
        if (!window.mask().isEmpty())
            window.clearMask();
    } else {
        window.setMask(region.isEmpty() ? kShowsNothing : region);
    }
    if (!window.windowHandle())
        return;
    Platform::windowInputRegion().setRegion(window.windowHandle(), region);
    m_told = true;
}
