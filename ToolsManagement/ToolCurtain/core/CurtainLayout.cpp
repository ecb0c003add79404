/*
 * Turns a window size into stored rectangles and answers questions from them. update must run
 * after each size change, since the zone, cursor and button calls read what the last one stored.
 * The minimum size and the buttons' sizes, area and places follow the screen rule's factors, while
 * the bands and handle icons stay in plain pixels.
 */
#include "CurtainLayout.h"

#include <QWidget>

CurtainLayout::CurtainLayout(const Vorin::Common::ScreenRule& rule)
    : m_rule(rule)
{
}

void CurtainLayout::update(const QSize& window)
{
    const int W = window.width();
    const int H = window.height();
    const int b = kBand;
    // Inclusive rectangles given by their edges: the last column and row belong to the right and
    // bottom zones.
    const auto edges = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); };
    m_zones[TopLeft] = edges(0, 0, b - 1, b - 1);
    // For a 1920 px wide window this runs from x 60 to 1859 and the top-right corner from 1860 to
    // 1919, so neighbours meet without gap or overlap.
    m_zones[Top] = edges(b, 0, W - b - 1, b - 1);
    m_zones[TopRight] = edges(W - b, 0, W - 1, b - 1);
    m_zones[Left] = edges(0, b, b - 1, H - b - 1);
    m_zones[Middle] = edges(b, b, W - b - 1, H - b - 1);
    m_zones[Right] = edges(W - b, b, W - 1, H - b - 1);
    m_zones[BottomLeft] = edges(0, H - b, b - 1, H - 1);
    m_zones[Bottom] = edges(b, H - b, W - b - 1, H - 1);
    m_zones[BottomRight] = edges(W - b, H - b, W - 1, H - 1);

    const int R = m_zones[Middle].right();
    const int T = m_zones[Middle].top();
    // R is an inclusive edge, 1859 for a 1920 px window: with factors of 1 the area starts at x
    // 1779, restore at 1789 and close at 1819.
    m_buttonArea = QRect(int(R - m_rule.widthF(80)), T, m_rule.width(80), m_rule.height(50));
    m_restorePos = QPoint(int(R - m_rule.widthF(70)), int(T + m_rule.heightF(10)));
    m_closePos = QPoint(int(m_restorePos.x() + m_rule.widthF(30)), m_restorePos.y());
}

QRect CurtainLayout::zone(int code) const
{
    return code >= Middle && code <= Left ? m_zones[code] : QRect();
}

int CurtainLayout::zoneAt(const QPoint& at) const
{
    for (const int code : {Left, Right, Top, Bottom, TopLeft, BottomRight, BottomLeft, TopRight})
        if (m_zones[code].contains(at))
            return code;
    // Also the answer before the first update, when the rectangles are empty.
    return Middle;
}

QRect CurtainLayout::iconRect(int code) const
{
    const QRect z = zone(code);
    // In a 1080 px high window the left zone is 60 x 960, which puts its icon at (10, 520).
    return QRect(z.left() + (z.width() - kIconSide) / 2, z.top() + (z.height() - kIconSide) / 2, kIconSide, kIconSide);
}

QSize CurtainLayout::minimumSize() const
{
    return QSize(m_rule.width(140), m_rule.height(120));
}

QSize CurtainLayout::buttonSize() const
{
    return QSize(m_rule.single(30), m_rule.single(30));
}

QSize CurtainLayout::buttonIconSize() const
{
    return QSize(m_rule.single(28), m_rule.single(28));
}

std::optional<Qt::CursorShape> CurtainLayout::cursorAt(const QPoint& at) const
{
    switch (zoneAt(at)) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Right:
    case Left:
        return Qt::SizeHorCursor;
    default:
        break;
    }
    // Asked after the handles, so a handle's cursor wins where a small window makes the two
    // overlap.
    if (m_buttonArea.contains(at))
        return std::nullopt;
    return Qt::SizeAllCursor;
}

void CurtainLayout::placeButtons(QWidget& restore, QWidget& close) const
{
    restore.resize(buttonSize());
    close.resize(buttonSize());
    restore.move(m_restorePos);
    close.move(m_closePos);
}
