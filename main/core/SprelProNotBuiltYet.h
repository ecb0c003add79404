#pragma once
// The board program's least forms: a class whose own subsystem comes later says so, once per
// call, in the core's debug output ("kt.core"), so that a missing feature is visible in the log
// rather than silent.

#include "core/CoreLog.h"

inline void logNotBuiltYet(const char* operation)
{
    qCDebug(lcCore).noquote() << operation << "is not built yet; nothing changed.";
}
