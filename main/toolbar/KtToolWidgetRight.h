#pragma once
// The small toolbar at the bottom-right corner of the main window: AddPage, the previous page,
// the page number "i/n" (which opens the page navigator), the next page, Theme (the page property
// panel) and the side arrow that exchanges the two side toolbars. It owns the page number that the
// page navigator pushes to it and writes it into both page switch bars of page play too. While its
// own panel is open it takes the panel's dark look; a click on the board brings the light look
// back. The main window creates one (parent: its central widget) with a fixed width of 340 design
// pixels. GUI thread only.

#include "toolbar/KtSideToolBar.h"

class KtSvgTextSimpleButtonWidget;

class KtToolWidgetRight : public KtSideToolBar
{
    Q_OBJECT

public:
    // Button ids of the toolbar's own buttons; the page number button is not among them.
    enum { Theme = 24, AddPage = 25, Previous = 26, Next = 28, SideArrow = 29 };

    KtToolWidgetRight(IApplication* app, QWidget* parent = nullptr);

    KtSvgTextSimpleButtonWidget* pageButton() const { return m_pPageButton; }
    // The text of the page number ("3/12").
    QString pageNumberText() const;

    // The 0-based current page and the page count - 1: the page number here and on both page
    // switch bars, and the previous and next buttons enabled where a step is possible. Nothing
    // but remembering the values while the main window or a switch bar is missing.
    void setPageNumber(int index, int lastIndex);
    // The fill laid over the whole toolbar.
    void setHighlightColor(const QColor& color);
    void setAtLeftEdge(bool atLeft) override;
    void adaptCaptionColor(const QColor& background) override;
    // One page forward or back through the navigator, never past the ends.
    void stepPage(bool forward);

signals:
    void on_changetoolsbar_signal();
    // The width of the panel beside the toolbar, the toolbar's height and its state colour.
    void on_changetoolrightbackgroundcolor_signal(int, int, QColor);

public slots:
    void onRightBtnSlot();
    void onTopicClick();
    void onAddPageClick();
    void onPageBtnClick();
    void onPreviousPage();
    void onNextPage();
    // A click on the board while one of the page panels was open.
    void on_ketloclick_slot();

protected:
    void showPlainIcons() override;
    QRectF shapeRect() const override;
    void paintFill(QPainter& painter) const override;

private:
    // Theme (11, the page property panel) or the page number (10, the navigator).
    void togglePanel(int popup, QWidget* panel, const QString& darkThemeIcon);

    KtSvgTextSimpleButtonWidget* m_pPageButton = nullptr;
    int m_nPanelWidth = 0;
    int m_nToolbarHeight = 0;
    int m_nPageIndex = 0;
    int m_nLastPageIndex = 0;
};
