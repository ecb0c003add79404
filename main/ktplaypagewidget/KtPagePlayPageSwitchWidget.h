#pragma once
// The page switch bar of page play: up, page number and down, at one edge of the window. The main
// window keeps two (parent: its central widget), one at each edge. GUI thread only.
//
// Only the bar's signals are here yet; its buttons come with the slide show.

#include <QWidget>

class KtPagePlayPageSwitchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtPagePlayPageSwitchWidget(QWidget* parent = nullptr);

signals:
    void on_changepagepre_signal();
    void on_changepagenext_signal();
    void on_showpagenavigation_signal();
};
