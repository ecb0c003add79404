#pragma once
// What the KetloCommon library exports; everything else stays hidden inside it.

#include <QtGlobal>

#if defined(KETLOCOMMON_LIBRARY)
#define KETLOCOMMON_EXPORT Q_DECL_EXPORT
#else
#define KETLOCOMMON_EXPORT Q_DECL_IMPORT
#endif
