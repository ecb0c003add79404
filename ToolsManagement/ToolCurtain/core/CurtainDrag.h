#pragma once
// A left-button drag on a curtain window: from the middle it moves the window, from a handle zone
// it pulls that edge or corner while the opposite edges stay, never below the minimum size. The
// pointer positions are in the window's coordinates, so a drag that moves the window's origin works
// step by step from the last place, and one that keeps it measures from the press. No widget. GUI
// thread only.

#include <QPoint>
#include <QRect>
#include <QSize>

class CurtainDrag
{
public:
    // A left press at `at` (window coordinates) on a window at `position` of `size`, in the zone
    // `zone` (CurtainLayout's codes).
    void press(const QPoint& at, const QPoint& position, const QSize& size, int zone);
    void release() { m_pressed = false; }

    bool isPressed() const { return m_pressed; }
    bool isOnHandle() const { return m_zone != 0; }
    int zone() const { return m_zone; }
    QPoint pressPosition() const { return m_pressPos; }

    // A pointer's global position in the coordinates of the window where the drag has put it. The
    // window's own coordinates of a move event can lag behind: on X11 a window's move reaches the
    // display after the pointer events it made meanwhile, and the pulled edge would fall behind the
    // pointer.
    QPoint windowPoint(const QPoint& global) const { return global - m_dragPos; }

    // A move from the middle: the window's new top-left.
    QPoint moveTo(const QPoint& at);
    // A move from a handle: the window's new geometry, never smaller than `minimum`.
    QRect pullTo(const QPoint& at, const QSize& minimum);

private:
    bool m_pressed = false;
    int m_zone = 0;
    QPoint m_pressPos;
    QPoint m_dragPos;
    int m_dragWidth = 0;
    int m_dragHeight = 0;
};
