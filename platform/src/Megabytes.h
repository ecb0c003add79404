#pragma once
// A size for the log and the messages that name a limit: "12.5 MB".

#include <QString>

namespace Platform {

inline QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

} // namespace Platform
