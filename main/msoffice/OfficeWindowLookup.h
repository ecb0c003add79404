#pragma once
// Finds the Office applications' windows on the desktop by their window classes, for putting a
// picture into the Office document in front: officeMainWindowCallback, handed every top-level
// window by enumWindows, records where in the stacking order (uppermost first, from 0) the first
// main window of Word, Excel and PowerPoint is met; wordDocumentWindowCallback, handed every window
// below a parent by enumChildWindows, gives back the first window in which Word shows a document.
// Class names are compared whole, ignoring case. The windows come from the platform's window
// lists (ProgramWindows). The state is process-wide and unlocked: one enumeration at a time, on
// the GUI thread.
//
// Top-level lookup: set the three positions to kNoWindowPosition, the three main windows and
// windowEnumerationCounter to 0, call enumWindows(officeMainWindowCallback, 0), then read the positions; of two applications
// the one with the smaller position is in front. Child lookup: set a ProgramWindow variable to 0,
// call enumChildWindows(parent, wordDocumentWindowCallback, address of the variable); it then
// holds the first "_WwG" window or 0.

#include "platform/ProgramWindows.h"

#include <QtGlobal>

// A position that no window took: the largest 32-bit signed value.
inline constexpr qint32 kNoWindowPosition = 2147483647;

// The place of the first main window of each application in the last top-level enumeration.
extern qint32 wordWindowPosition;
extern qint32 excelWindowPosition;
extern qint32 powerPointWindowPosition;
// The first main window of each application in the last top-level enumeration; 0 for none.
extern Platform::ProgramWindow wordMainWindow;
extern Platform::ProgramWindow excelMainWindow;
extern Platform::ProgramWindow powerPointMainWindow;
// The windows handed to officeMainWindowCallback since the last reset: the next one's position.
extern qint32 windowEnumerationCounter;
// The class name of the window at hand: at most 255 characters and a terminating zero.
extern char classNameBuffer[256];

// A window enumeration's callback: false ends the enumeration.
using WindowEnumCallback = bool (*)(Platform::ProgramWindow window, quintptr argument);

// Hands each top-level window, the uppermost first, to callback with argument until it answers
// false; false when it was ended so.
bool enumWindows(WindowEnumCallback callback, quintptr argument);
// The same over every window below parent, depth first.
bool enumChildWindows(Platform::ProgramWindow parent, WindowEnumCallback callback, quintptr argument);
// The class name of a window of the enumeration running now, as 8-bit characters into buffer (at
// most size - 1 of them, then a zero); the number of characters, 0 when it has none.
int getClassName(Platform::ProgramWindow window, char* buffer, int size);

// Records the window's position (and the window) when it is the first main window of its
// application met ("OpusApp" Word, "xlMain" Excel, "PPTFrameClass", "PP12FrameClass" or
// "PP11FrameClass" PowerPoint; LibreOffice's "libreoffice-writer", "libreoffice-calc" and
// "libreoffice-impress" stand for them), counts it whatever its class, and goes on. argument is
// not read.
bool officeMainWindowCallback(Platform::ProgramWindow window, quintptr argument);
// At the first window of class "_WwG": stores it in the ProgramWindow that argument points to
// and ends the enumeration; goes on at any other.
bool wordDocumentWindowCallback(Platform::ProgramWindow window, quintptr argument);
