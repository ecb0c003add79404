#pragma once
// A side dock for palette pages at the left or right edge of its parent. It shows one page at a
// time; a column of picture tabs beside it, on the inner side, picks the page. Clicking the tab of
// the page already shown collapses the dock to a single collapse tab at the edge; clicking that
// tab opens it again. Tab pictures come from the pages and are mirrored for a dock on the right.
//
// Call order: constructor, addTab for every page, createTabContainer, then show. The tabs, the
// collapse tab and the tab column are children of the dock's parent, placed beside the dock.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KtDockPaletteWidget;

enum eDockPosition : int {
    eDockLeft = 0,
    eDockRight = 1,
};

class KTGUIWIDGET_EXPORT KtDockPanel : public QWidget
{
    Q_OBJECT

public:
    KtDockPanel(eDockPosition position, int width, QWidget* parent = nullptr);
    // Deletes the tabs, the collapse tab and the tab column it made beside itself.
    ~KtDockPanel() override;

    // Adds a page and its tab; a page already there is ignored.
    void addTab(KtDockPaletteWidget* page);
    // Takes a page out of the dock; its tab widget stays where it is. A page not there is ignored.
    void removeTab(KtDockPaletteWidget* page);
    // Builds the collapse tab and the tab column from the tabs added so far and places them.
    // Tabs added afterwards are not placed in the column.
    void createTabContainer(QPixmap collapsePicture);
    // Moves the dock, and its tab column, to the other side.
    void setDockPosition(eDockPosition position);
    // Opens the dock on page `index`.
    void showTabWidget(int index);
    void hideTabWidget();
    // Shows the dock and its tab column and hides the collapse tab, or the reverse.
    void expandWidget(bool expand);
    // Places the collapse tab and the tab column beside the dock.
    void moveTab();
    // Places the collapse tab alone, centred vertically in the height of `size`.
    void moveCollapseTab(QSize size);

public slots:
    void onTabClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
