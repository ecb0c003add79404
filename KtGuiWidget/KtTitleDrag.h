#pragma once
// Moving a frameless window by its title band: a press inside the band starts a drag, each move
// keeps the pressed point under the pointer, the release ends it. Internal to the library.

#include <QPoint>

class QMouseEvent;
class QWidget;

class KtTitleDrag
{
public:
    // A press whose local y, rounded, lies in first..last starts a drag; any other press ends one.
    void press(const QMouseEvent* event, int first, int last);
    // While dragging, moves `window` so that the pressed point follows the pointer.
    void move(const QMouseEvent* event, QWidget* window) const;
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_pressPoint;
};
