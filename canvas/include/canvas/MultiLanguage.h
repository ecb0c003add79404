#pragma once
// Texts of the engine that the board program translates. They are set at start-up, before any
// element that shows them exists.

#include "canvas/CanvasGlobal.h"

#include <QString>

class CANVAS_EXPORT MultiLanguage
{
public:
    // Grey prompt of a new or empty text box; never saved as its content.
    static QString strTypeTextHere;
};
