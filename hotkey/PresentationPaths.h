#pragma once
// Which way each operation of the slide-show control takes to LibreOffice Impress on this system,
// in one table: Impress's own keys, typed into its window in front (the steps, black and white
// screen, start and end of the show, the editing window's slides); LibreOffice's programming
// interface on its pipe (the show's pen, its colour and width, the eraser, erasing the ink, the
// arrow, the editing view's zoom and slide sorter); or nothing, where Impress has no equivalent.
// The slide-show control reads its ways here, and the presentation pen page marks the functions
// that have no effect.

#include <QString>

namespace PresentationPaths {

enum class Path { Keys, Interface, None };

struct Entry
{
    const char* operation;   // MsPPTWrapper's operation
    const char* function;    // the presentation function of the pen pages reaching it; null for none
    Path path;
    const char* how;         // what it does in Impress, for the log and docs/device-server.md
};

// Every operation, in the order of MsPPTWrapper's declaration.
const Entry* begin();
const Entry* end();

// The path of an operation; None for a name the table lacks.
Path pathOf(const char* operation);
// Whether the presentation function (a stored name of the pen pages, "LaserPointer") does
// something here; true for the functions the control does not reach ("Enter" types its key).
bool functionHasEffect(const QString& function);

} // namespace PresentationPaths
