#pragma once
// Which program a pen press is meant for, by the window in front.

#include "hotkey/ImpressWindows.h"

#include <QString>

enum class ForegroundProgram { PowerPointEditing, PowerPointShow, Board, Camera, Other };

// The presentation program by its title (PowerPoint, tested first) or, for LibreOffice Impress,
// by `presentation`, the kind that ImpressWindows gives the window; the board program by its title
// and the class of its windows, its application name; the document camera (a program outside the
// suite, whose class is not known here) by its title alone.
ForegroundProgram classifyForegroundWindow(const QString& title, const QString& className,
                                           ImpressWindows::Kind presentation);
