#pragma once
// The library is built with hidden symbols: only what carries KTGUIWIDGET_EXPORT is seen outside it.

#include <QtGlobal>

#if defined(KTGUIWIDGET_LIBRARY)
#define KTGUIWIDGET_EXPORT Q_DECL_EXPORT
#else
#define KTGUIWIDGET_EXPORT Q_DECL_IMPORT
#endif
