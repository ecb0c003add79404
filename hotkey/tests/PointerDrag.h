#pragma once
// A drag of the system pointer with the left button held, through XTest, as a pen on the board
// draws: pressed at the first point, moved through the others, released at the last.

#include <QList>
#include <QPoint>

// False without a display or without the XTest extension; nothing is sent then.
bool dragPointer(const QList<QPoint>& path);
