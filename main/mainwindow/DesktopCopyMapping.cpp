#include "mainwindow/DesktopCopyMapping.h"

#include <QGraphicsItem>

#include <cmath>

DesktopCopyMapping::DesktopCopyMapping(const QTransform& sceneToPicture, const QSizeF& pictureSize,
                                       const QRectF& pictureOnPage)
{
    if (pictureSize.isEmpty() || pictureOnPage.isEmpty() || !sceneToPicture.isInvertible())
        return;
    const double sx = pictureOnPage.width() / pictureSize.width();
    const double sy = pictureOnPage.height() / pictureSize.height();
    m_toPage = sceneToPicture * QTransform(sx, 0, 0, sy, pictureOnPage.left(), pictureOnPage.top());
    // The length of a scene unit of desktop mode's board along each axis on the page.
    const double alongX = std::hypot(m_toPage.m11(), m_toPage.m12());
    const double alongY = std::hypot(m_toPage.m21(), m_toPage.m22());
    m_scale = (alongX + alongY) / 2;
    m_valid = true;
}

bool DesktopCopyMapping::isValid() const
{
    return m_valid;
}

QPointF DesktopCopyMapping::pagePoint(const QPointF& desktopPoint) const
{
    return m_toPage.map(desktopPoint);
}

double DesktopCopyMapping::scale() const
{
    return m_scale;
}

void DesktopCopyMapping::place(QGraphicsItem* copy, const QGraphicsItem& original) const
{
    if (!copy || !m_valid)
        return;
    // The item turns and scales about its origin point: that point of the original goes where it
    // lies over the desktop, and the rest grows about it.
    const QPointF origin = original.transformOriginPoint();
    copy->setTransformOriginPoint(origin);
    copy->setRotation(original.rotation());
    copy->setScale(original.scale() * m_scale);
    copy->setPos(pagePoint(original.pos() + origin) - origin);
}
