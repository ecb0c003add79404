#pragma once
// Which program a pen press is meant for, by the title and class of the window in front.

#include <QString>

enum class ForegroundProgram { PowerPointEditing, PowerPointShow, Board, Camera, Other };

// The presentation program by its title; the board program by its title and the class of its
// windows, its application name; the document camera (a program outside the suite, whose class
// is not known here) by its title alone.
ForegroundProgram classifyForegroundWindow(const QString& title, const QString& className);
