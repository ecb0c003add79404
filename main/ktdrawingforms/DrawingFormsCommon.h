#pragma once
// What the pen and shape popups share: the stored drawing colour their pens start with and the
// eyedropper run with the main window's popups and the teaching tools out of the way.

#include <QColor>

class IApplication;

// "Colors/DrawingColor" of "Advance.ini": a colour value as it is, a text converted; black when
// the key is absent, and black with a log line when it names no colour (invalid ink draws nothing).
QColor storedDrawingColour(IApplication* app);

// Hides the main window's unpinned popups and panels and the teaching-tool windows, runs the
// screen pick and shows the tools again. The colour confirmed, or an invalid colour when the
// dialog was left or confirmed without a pick.
QColor pickScreenColour(IApplication* app);
