#pragma once
// The small toolbar at the bottom-right corner of the main window: AddPage, the previous page,
// the page number (which opens the page navigator), the next page, Theme (the page property
// panel) and the side arrow that exchanges the two side toolbars. The main window creates one
// (parent: its central widget) with a fixed width of 340 design pixels. GUI thread only.
//
// Only the buttons and what they do are here yet; the page number display, the dark look and
// the caption colours come with the toolbars.

#include "toolbar/KtSideToolBar.h"

class KtToolWidgetRight : public KtSideToolBar
{
    Q_OBJECT

public:
    // Button ids of the toolbar's own buttons; the page number button has none.
    enum { Theme = 24, AddPage = 25, Previous = 26, PageNumber = 27, Next = 28, SideArrow = 29 };

    KtToolWidgetRight(IApplication* app, QWidget* parent = nullptr);

    void setHighlightColor(const QColor& color);

signals:
    void on_changetoolsbar_signal();

public slots:
    void onAddPageClick();
    void onPreviousPage();
    void onPageBtnClick();
    void onNextPage();
    void onTopicClick();

private:
    void turnPage(int step);
};
