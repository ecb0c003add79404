#include "ToolInputRegion.h"

#include "platform/WindowInputRegion.h"

#include <QWidget>

QRegion ToolInputRegion::withVisibleChildren(const QWidget& window, const QRegion& shape)
{
    QRegion region = shape;
    for (const QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            region += child->geometry();
    }
    return region;
}

void ToolInputRegion::update(QWidget& window, const QRegion& shape)
{
    const QRegion region = withVisibleChildren(window, shape);
    if (m_told && region == m_region)
        return;
    m_region = region;
    if (!window.windowHandle())
        return;
    Platform::windowInputRegion().setRegion(window.windowHandle(), region);
    m_told = true;
}
