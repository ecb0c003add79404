#pragma once
// The small toolbar at the bottom-right corner of the main window: AddPage, the previous page,
// the page number (which opens the page navigator), the next page, Theme (the page property
// panel) and the side arrow that exchanges the two side toolbars. The main window creates one
// (parent: its central widget) with a fixed width of 340 design pixels. GUI thread only.
//
// Only the buttons, what they do and the look rules of the side toolbars are here yet; the page
// number display, the dark look while its panels are open and the order of the page steps at the
// left edge come with the page navigator.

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
    // The width of the panel beside the toolbar, the toolbar's height and its state colour.
    void on_changetoolrightbackgroundcolor_signal(int, int, QColor);

public slots:
    void onAddPageClick();
    void onPreviousPage();
    void onPageBtnClick();
    void onNextPage();
    void onTopicClick();

protected:
    void showPlainIcons() override;
    QRectF shapeRect() const override;
    void paintFill(QPainter& painter) const override;

private:
    void turnPage(int step);
};
