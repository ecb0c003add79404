#pragma once
// Program-wide values of the board program that its windows read.

#include <QPen>

// True when the program runs in Arabic (language id 1025): layouts mirror their margins by it.
extern bool rightToLeftFlag;

// True while a modal dialog, the multi-screen dialog or a capture overlay of the board program is
// up: the main window and desktop mode then ignore pen-button and hotkey commands from the device
// server. Whoever opens such a window sets it; the window or its opener clears it when it closes.
extern bool modalDialogOpen;

// Sets modalDialogOpen for the life of a modal run of the board program's own. Scopes nest: a
// message box over a modal dialog leaves the flag set for the dialog when it closes.
class ModalDialogScope
{
public:
    ModalDialogScope() : m_outer(modalDialogOpen) { modalDialogOpen = true; }
    ~ModalDialogScope() { modalDialogOpen = m_outer; }
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;

private:
    bool m_outer;
};

// The program-wide window mode: 1 while the main window (board mode) is in front, 0 in desktop
// annotation mode. Written only by the main window.
extern int boardWindowMode;

// The current drawing pen: its colour and width are the drawing colour and width that the ink
// layer is bound with.
extern QPen currentPen;
