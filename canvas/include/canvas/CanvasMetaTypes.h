#pragma once
// Registers the engine's value and pointer types with Qt's meta-type system, so that the board
// program can connect engine signals by string signature, also across threads (queued). The
// library runs it when the application object is created, and Board and Slide run it again on
// construction; calling it more than once does no harm.

#include "canvas/CanvasGlobal.h"

CANVAS_EXPORT void registerCanvasMetaTypes();
