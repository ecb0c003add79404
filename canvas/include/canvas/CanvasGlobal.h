#pragma once
// Export macro of the board engine library. The library is built with hidden visibility: only the
// classes and functions marked CANVAS_EXPORT are seen by the programs that link it, and their
// type information is shared, so dynamic_cast works across the library boundary.

#include <QtGlobal>

#if defined(CANVAS_LIBRARY)
#define CANVAS_EXPORT Q_DECL_EXPORT
#else
#define CANVAS_EXPORT Q_DECL_IMPORT
#endif
