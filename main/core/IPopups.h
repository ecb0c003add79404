#pragma once
// The popups and side panels of a board window, opened and closed through one switch by number:
// the main window's, and the first desktop mode's for the instruments drawn on its board. Lives as
// long as its window. GUI thread only.

class QWidget;

class IPopups
{
public:
    // The numbers of showSecondWidget: which popups and side panels open, close or stay.
    enum SecondWidget {
        PopupClearScreen = 0,     // page play and split screen start
        PopupAfterResize = 1,
        PopupDropDrawing = 2,     // the drawing popups close, pinned or not
        PopupCloseAll = 3,
        PopupPens = 4,
        PopupShapes = 5,
        PopupEraser = 6,
        PopupToolsPanel = 7,
        PopupMenuPanel = 8,
        PopupResourcePanel = 9,
        PopupPageNavigator = 10,
        PopupPageProperty = 11,
        PopupCapture = 13,
        PopupRoaming = 14,
        PopupPagePlaySettings = 15,
        PopupPagePlayColor = 16,
    };

    virtual ~IPopups() = default;

    // The one switch of the popups and side panels, by number (SecondWidget); repositionOnly
    // re-places a visible pens (4) or shapes (5) popup without toggling it.
    virtual void showSecondWidget(int number, bool repositionOnly) = 0;
    // The popup of that number (the pens popup for PopupPens ...); null when the window has none.
    virtual QWidget* popupWidget(int number) const = 0;
};
