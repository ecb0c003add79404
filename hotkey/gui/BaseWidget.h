#pragma once
// The frameless top-level window of the server with its own title bar (the server's title and a
// close button), dragged by the title bar. Least form: a plain frame and title bar.
// TODO(#73): the styled title bar with its icon and minimise button.

#include "hotkey/gui/MyWidgetInterfaceBase.h"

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

    // The title bar, for the subclass to insert into its own layout.
    QHBoxLayout* titleLayout() const { return m_titleLayout; }
    using MyWidgetInterfaceBase::titleBarHeight;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
