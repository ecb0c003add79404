#pragma once
// The popups and side panels of the board window and the dock buttons of its centre toolbar: the
// one switch that opens and closes the popups by number and places a drawing popup beside its
// centre-toolbar button, and the four buttons with which the teacher moves the centre toolbar to
// another edge, their blinking while they are offered, and the edge chosen. The main window makes
// one, hands it the panels once they are built, and forwards its popup switch to it. GUI thread
// only.

#include "toolbar/CenterToolPosition.h"

#include <QObject>

#include <functional>

class KtClearFormWidget;
class KtMenuWidget;
class KtPageNavigationWidget;
class KtPagePlayColorWidget;
class KtPagePlaySettingsFormsWidget;
class KtPagePropertyWidget;
class KtPageResourceWidget;
class KtPensFormWidget;
class KtPlayPageWidget;
class KtShapesFormWidget;
class KtToolButton;
class KtToolWidgetCenter;
class KtToolWidgetLeft;
class KtToolsFormWidget;
class KtToolsWidget;
class KtCaptureFormWidget;
class KtRoamingFormWidget;
class QTimer;
class QWidget;

class BoardPopups : public QObject
{
    Q_OBJECT

public:
    // The panels and popups the switch opens and closes; any may be missing (start-up handles
    // events while the window is still being built, and a call from then skips what is not there).
    struct Panels
    {
        KtPageNavigationWidget* navigator = nullptr;
        KtPagePropertyWidget* property = nullptr;
        KtPageResourceWidget* resources = nullptr;
        KtPlayPageWidget* playPage = nullptr;
        KtToolsFormWidget* toolsForm = nullptr;
        KtMenuWidget* menu = nullptr;
        KtShapesFormWidget* shapes = nullptr;
        KtPensFormWidget* pens = nullptr;
        KtClearFormWidget* eraser = nullptr;
        KtCaptureFormWidget* capture = nullptr;
        KtRoamingFormWidget* roaming = nullptr;
        KtPagePlaySettingsFormsWidget* playSettings = nullptr;
        KtPagePlayColorWidget* playColor = nullptr;
        KtToolsWidget* toolsWidget = nullptr;
        KtToolWidgetLeft* left = nullptr;
        KtToolWidgetCenter* centre = nullptr;
    };

    // window: the board window, parent of the dock buttons, which owns this object and outlives it.
    explicit BoardPopups(QWidget* window);
    ~BoardPopups() override;

    void setPanels(const Panels& panels);
    // Runs when the page-play settings popup opens: automatic page play stops.
    void setPagePlaySettingsShown(std::function<void()> shown);

    // The switch (IPopups' numbers); repositionOnly re-places a visible pens (4) or shapes (5)
    // popup without toggling it.
    void show(int number, bool repositionOnly);
    // The popup of that number; null for a number without one.
    QWidget* popupWidget(int number) const;
    // The pens and shapes popups stay beside their buttons when visible and pinned.
    void keepPinnedDrawingPopups();

    // The dock buttons, made once, hidden (the window connects their clicks to chooseDockSide); and
    // placed at the middle of the window's edges.
    void createDockButtons();
    void placeDockButtons();
    // 0 left, 1 top, 2 right, 3 bottom; null for another side.
    KtToolButton* dockButton(int side) const;
    // The edge the centre toolbar is docked at (CenterToolPosition).
    int dockSide() const { return m_dockSide; }
    void setDockSide(int side) { m_dockSide = side; }
    // The popups and panels close and the dock buttons of the other edges blink.
    void offerDockSides();
    // The edge chosen: the dock buttons and the drawing popups go, dockSideChosen follows.
    void chooseDockSide(int side);
    // The side of a dock button; the docked side for anything else.
    int sideOf(const QObject* button) const;
    // One blink of the offered dock buttons.
    void blink();

signals:
    void dockSideChosen(CenterToolPosition side);

private:
    void closePanels(bool tools, bool menu, bool resources);
    void dropUnpinned(bool shapes, bool pens);
    void clearToolbarColor();
    void endPopupSwitch();
    void showDrawingPopup(int number, bool repositionOnly);
    void setDockButtonPictures(bool secondPicture);

    QWidget* m_window;
    Panels m_panels;
    std::function<void()> m_pagePlaySettingsShown;
    int m_dockSide = CenterToolBottom;
    KtToolButton* m_pDockButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QTimer* m_pBlinkTimer = nullptr;
    bool m_bBlinkPhase = false;
};
