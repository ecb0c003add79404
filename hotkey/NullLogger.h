#pragma once
// A diagnostic sink that drops every message: what the HID send routines log to when nothing is to
// be kept. Stateless; one for the process.

#include <QString>

class NullLogger
{
public:
    static NullLogger* instance()
    {
        static NullLogger s_logger;
        return &s_logger;
    }
    void log(const QString& message) const { Q_UNUSED(message) }
};
