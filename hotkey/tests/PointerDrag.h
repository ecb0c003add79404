#pragma once
// The system pointer with its left button, through XTest, as a pen on the board draws: pressed,
// moved while held, released. Each step goes to the X server at once; the test waits for what the
// program shows between them, since a busy program may take only the last of quick moves.

#include <QPoint>

// False without a display or without the XTest extension; nothing is sent then.
bool pressPointer(const QPoint& at);
bool movePointer(const QPoint& to);
bool releasePointer();
