#pragma once
// The frameless top-level window of the server (the settings window derives from it): a rounded
// white frame with shading bands on the right and at the bottom, and a dark title bar with the
// server's icon and title and the minimise and close buttons. Dragged by the title bar; a double
// click does nothing. The deriving window puts `titleLayout` first into its own layout and keeps
// its content off the bands with right and bottom margins of 28 x the screen factor.

#include "hotkey/UIBase/MyWidgetInterfaceBase.h"

#include <QPixmap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

class BaseWidget : public QWidget, protected MyWidgetInterfaceBase
{
    Q_OBJECT

public:
    explicit BaseWidget(QWidget* parent = nullptr);
    ~BaseWidget() override;

    QHBoxLayout* titleLayout() const { return m_titleLayout; }
    using MyWidgetInterfaceBase::isDragging;
    using MyWidgetInterfaceBase::titleBarHeight;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_iconPixmap;
    QLabel* m_iconLabel = nullptr;
};
