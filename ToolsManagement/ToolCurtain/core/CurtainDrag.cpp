#include "CurtainDrag.h"

#include "CurtainLayout.h"

#include <algorithm>

namespace {

bool pullsLeft(int zone)
{
    return zone == CurtainLayout::Left || zone == CurtainLayout::TopLeft || zone == CurtainLayout::BottomLeft;
}
bool pullsTop(int zone)
{
    return zone == CurtainLayout::Top || zone == CurtainLayout::TopLeft || zone == CurtainLayout::TopRight;
}
bool pullsRight(int zone)
{
    return zone == CurtainLayout::Right || zone == CurtainLayout::BottomRight || zone == CurtainLayout::TopRight;
}
bool pullsBottom(int zone)
{
    return zone == CurtainLayout::Bottom || zone == CurtainLayout::BottomRight || zone == CurtainLayout::BottomLeft;
}

} // namespace

void CurtainDrag::press(const QPoint& at, const QPoint& position, const QSize& size, int zone)
{
    m_pressed = true;
    m_pressPos = at;
    m_dragPos = position;
    m_dragWidth = size.width();
    m_dragHeight = size.height();
    m_zone = zone;
}

QPoint CurtainDrag::moveTo(const QPoint& at)
{
    // The window follows the pointer, so the pointer stays near the press point in its coordinates.
    m_dragPos -= m_pressPos - at;
    return m_dragPos;
}

QRect CurtainDrag::pullTo(const QPoint& at, const QSize& minimum)
{
    const int dx = m_pressPos.x() - at.x();
    const int dy = m_pressPos.y() - at.y();
    int width = m_dragWidth;
    int height = m_dragHeight;
    // The left and top edges move the window's origin with the pointer: their steps add up.
    // The window is as wide and high as the last step made it.
    if (pullsLeft(m_zone)) {
        const int previousRight = m_dragPos.x() + m_dragWidth;
        m_dragPos.rx() -= dx;
        m_dragWidth += dx;
        if (m_dragWidth < minimum.width()) {
            m_dragWidth = minimum.width();
            m_dragPos.setX(previousRight - minimum.width());  // the right edge stays
        }
        width = m_dragWidth;
    }
    if (pullsTop(m_zone)) {
        const int previousBottom = m_dragPos.y() + m_dragHeight;
        m_dragPos.ry() -= dy;
        m_dragHeight += dy;
        if (m_dragHeight < minimum.height()) {
            m_dragHeight = minimum.height();
            m_dragPos.setY(previousBottom - minimum.height());  // the bottom edge stays
        }
        height = m_dragHeight;
    }
    // The right and bottom edges leave the origin in place: measured from the press.
    if (pullsRight(m_zone))
        width = std::max(m_dragWidth - dx, minimum.width());
    if (pullsBottom(m_zone))
        height = std::max(m_dragHeight - dy, minimum.height());
    return QRect(m_dragPos, QSize(width, height));
}
