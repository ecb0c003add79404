#pragma once
// Marks the classes and functions that KetloCommon exports; everything else stays hidden.

#include <QtGlobal>

#if defined(KETLOCOMMON_LIBRARY)
#define KETLOCOMMON_EXPORT Q_DECL_EXPORT
#else
#define KETLOCOMMON_EXPORT Q_DECL_IMPORT
#endif
