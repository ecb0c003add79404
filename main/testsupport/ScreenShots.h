#pragma once
// Pictures for a person to look at, taken from the screen of a real X server once the windows on
// it have settled, and saved to the screenshot folder.

#include <QRect>
#include <QString>

// Saves the area of the screen as name; a failed grab fails the test.
void shootScreenArea(const QRect& area, const QString& name);
