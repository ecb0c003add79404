#pragma once
// The second base of the server's frameless dialogs (named after their Qt dialog class): the
// title bar's height and widgets, the dragging by the title bar and the painting of the rounded
// frame with its dark title bar and grey shading bands. The dialog builds its own title bar into
// the members below and forwards its mouse and paint events here. BaseWidget, the frameless
// top-level window, shares the dragging and the frame painter. GUI thread only.

#include <QPixmap>
#include <QPoint>
#include <QString>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QToolButton;
class QWidget;

class MyWidgetInterfaceBase
{
public:
    // The frame's sizes on the primary screen as it is now: design values for 1920 x 1080 times
    // the screen factor, truncated where they are whole pixels.
    struct FrameSizes
    {
        int titleHeight;   // 38
        int windowIcon;    // 24, square
        int buttonIcon;    // 20, the minimise and close icons
        int spacing;       // 10, between icon and title and between the two buttons
        double radius;     // 16, the frame's corners
        double band;       // 28, the shading bands
    };
    static FrameSizes frameSizes();

    MyWidgetInterfaceBase();

    // Dragging: a press strictly between y = 0 and the title height starts it, any other press
    // ends it; while it lasts each move puts the window's top-left corner at the pointer's global
    // position minus the pressed point; a release ends it.
    void onMousePress(QMouseEvent* event);
    void onMouseMove(QMouseEvent* event, QWidget* window);
    void onMouseRelease();
    bool isDragging() const { return m_dragging; }

    // The white rounded frame with shading bands left, right and at the bottom, and the title bar.
    void paintFrame(QWidget* window);

    int titleBarHeight() const { return m_titleBarHeight; }

protected:
    // The frame of a window `window` with shading bands of `band` pixels (a fraction allowed:
    // the dialogs place their bands by the real width, the window by the whole one) and a band on
    // the left edge too when `leftBand`.
    void paintFrameWith(QWidget* window, double band, bool leftBand) const;

    // Created and set by the deriving dialog's title bar; never used here.
    QLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_titleLayout = nullptr;
    QToolButton* m_minimiseButton = nullptr;
    QToolButton* m_closeButton = nullptr;

private:
    bool m_dragging = false;
    QPoint m_pressPosition;

protected:
    int m_titleBarHeight;
    QString m_title;
    QPixmap m_titlePixmap;
};
