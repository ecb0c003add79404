/*
 * Logs a failed check as critical, with its condition and source position, for KT_CHECK's users.
 */
#include "platform/KtCheck.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCheck, "kt.check", QtInfoMsg)

namespace Platform {

void reportCheckFailure(const char* condition, const char* file, int line)
{
    qCCritical(lcCheck, "check failed: %s (%s:%d)", condition, file, line);
}

} // namespace Platform
