#pragma once
// The tools view of the tool panel: the two pages of teaching tools and their page buttons. It
// reports a horizontal swipe of the left button of more than 9 pixels across its free area;
// presses on a tool or page button reach the buttons, not this view.

#include <QWidget>

class ToolsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ToolsWidget(QWidget* parent = nullptr);

signals:
    // true: the release lay left of the press; false: right of it.
    void slider_signal(bool toLeft);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    int m_pressX = 0;
    int m_pressY = 0;
};
