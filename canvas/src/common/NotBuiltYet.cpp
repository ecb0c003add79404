/*
 * Logs at each call, without remembering which operations were logged before.
 */
#include "common/NotBuiltYet.h"

#include "canvas/MyLog.h"

#include <QString>

void notBuiltYet(const char* operation)
{
    MyLog::instance()->outputMessage(QStringLiteral("not built yet: %1").arg(QLatin1String(operation)));
}
