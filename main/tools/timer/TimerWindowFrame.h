#pragma once
// What the timer window and its setting window share: the painted frame (a rounded background
// with a close picture at the top-right corner), the close corner's hit test and the drag of the
// frameless window by any other point.

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace TimerWindowFrame {

// The background from 5 px left of the window to its bottom-right corner, then the close picture.
void paint(QWidget* window);
// True for a point in the close picture at the top-right corner.
bool onClosePicture(const QWidget* window, const QPoint& pos);

// A left-button drag of a frameless window by any point that is not the close picture.
class Drag
{
public:
    // A left press starts the drag; true when it did.
    bool press(QWidget* window, QMouseEvent* event);
    // Moves the window while dragging; true when it did. `moved` takes the distance moved.
    bool move(QWidget* window, QMouseEvent* event, QPoint* moved = nullptr);
    // Ends the drag; true when one was under way.
    bool release();
    bool dragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};

} // namespace TimerWindowFrame
