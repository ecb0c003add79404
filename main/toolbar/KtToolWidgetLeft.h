#pragma once
// The small toolbar at the bottom-left corner of the main window: Menu, Tools, Resource and
// Desktop, and the side arrow that exchanges the two side toolbars. It turns dark while the main
// menu, the tool panel or the resource panel is open (a pinned resource panel keeps it dark) and
// reports its colour to the toolbar container. The main window creates one (parent: its central
// widget) with a fixed width of 400 design pixels. GUI thread only.

#include "toolbar/KtSideToolBar.h"

class KtToolWidgetLeft : public KtSideToolBar
{
    Q_OBJECT

public:
    // Button ids of the toolbar's own buttons.
    enum { SideArrow = 1, Menu = 2, Desktop = 3, Resource = 4, Tools = 5 };

    KtToolWidgetLeft(IApplication* app, QWidget* parent = nullptr);

    // The dark icons of a pinned resource panel while the main window hides every other popup;
    // the colours stay, nothing is repainted.
    void resetButtons();

    int panelWidth() const { return m_panelWidth; }

signals:
    void on_changetoolsbar_signal();
    // The width of the panel beside the toolbar, the toolbar's height and its state colour.
    void on_changetoolleftbackgroundcolor_signal(int, int, QColor);

public slots:
    void onLeftBtnSlot();
    void on_homepage_slot();
    void on_resources_slot();
    void on_tools_slot();
    // A click on the board while a panel was open.
    void on_ketloclick_slot();
    void on_desktop_slot();

protected:
    void showPlainIcons() override;
    QRectF shapeRect() const override;
    void paintFill(QPainter& painter) const override;

private:
    // Tools (7) or Menu (8): the panel toggles, the look follows it.
    void togglePanel(int popup, QWidget* panel, const QString& selectedIcon);
    // The dark icons, the button whose panel is open showing its selected icon.
    void applyDarkLook(int openButton, const QString& selectedIcon);
    void applyLightLook();
    void reportColor();
    // Dark while a pinned resource panel stays beside the toolbar.
    void followPinnedPanel();

    int m_panelWidth = 0;
    int m_toolbarHeight = 0;
};
