#pragma once
// The second base of the server's frameless dialogs: the title bar's height and widgets, the
// dragging by the title bar and the painting of the frame. Least form: a plain frame.
// TODO(#73): the styled frame and title bar.

#include <QPoint>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QToolButton;
class QWidget;

class MyWidgetInterfaceBase
{
public:
    MyWidgetInterfaceBase();

    // Paints the frame and title bar of the dialog (or window); called from its paint event.
    void paintFrame(QWidget* dialog);
    // Dragging starts with a press inside the title bar and moves `window` with the mouse.
    void onMousePress(QMouseEvent* event);
    void onMouseMove(QMouseEvent* event, QWidget* window);
    void onMouseRelease();

    int titleBarHeight() const { return m_titleBarHeight; }

protected:
    // Created and stored by the dialog's title-bar builder.
    QLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_titleLayout = nullptr;
    QToolButton* m_closeButton = nullptr;

private:
    int m_titleBarHeight;
    bool m_dragging = false;
    QPoint m_pressOffset;
};
