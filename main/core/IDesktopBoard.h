#pragma once
// What the services and the tool results need of a desktop annotation mode, whichever of the two
// the application's getDesktopMode gives: its own board and the ink canvas over it. Both modes
// implement it; callers qobject_cast the getter's object to it.

#include <QObject>

class Board;

class IDesktopBoard
{
public:
    virtual ~IDesktopBoard() = default;
    // The mode's own board (display mode 0); never null.
    virtual Board* board() const = 0;
    // Shows the ink canvas over the board while the board draws with the pencil.
    virtual void showInkCanvas(bool show) = 0;
};

#define IDesktopBoard_iid "Sprel.IDesktopBoard"
Q_DECLARE_INTERFACE(IDesktopBoard, IDesktopBoard_iid)
