#pragma once
// The least forms of classes whose own subsystem comes later say so, once per call, on the debug
// output, so that a missing feature is visible in the log rather than silent.

#include <QDebug>

inline void logNotBuiltYet(const char* operation)
{
    qDebug().noquote() << operation << "is not built yet; nothing changed.";
}
