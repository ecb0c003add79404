#include "mainwindow/DesktopCopyMapping.h"

#include <cmath>

DesktopCopyMapping::DesktopCopyMapping(const QRect& windowScreen, const QRect& primaryScreen,
                                       const QRectF& background)
    : m_windowScreen(windowScreen)
{
    if (background.width() <= 0 || background.height() <= 0)
        return;
    m_sx = double(windowScreen.width()) / background.width();
    m_sy = double(windowScreen.height()) / background.height();
    m_ox = double(primaryScreen.left()) - background.x();
    m_oy = double(primaryScreen.top()) - background.y();
}

bool DesktopCopyMapping::isValid() const
{
    return m_sx > 0 && m_sy > 0;
}

double DesktopCopyMapping::scale() const
{
    return isValid() ? 2 / (m_sx + m_sy) : 1;
}

QPoint DesktopCopyMapping::screenPoint(const QPointF& desktopPos, bool ink) const
{
    if (!isValid())
        return {};
    const double gx = m_windowScreen.left() + desktopPos.x();
    const double gy = m_windowScreen.top() + desktopPos.y();
    const double x = ink ? gx - m_ox : gx / m_sx - m_ox;
    const double y = ink ? gy - m_oy : gy / m_sy - m_oy;
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}
