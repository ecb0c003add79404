/*
 * Hands a process id to the platform's trim call; a failure is only logged at debug level, so
 * callers get no sign of it.
 */
#include "utils/AppMemoryCleaner.h"

#include "utils/KtUiKitLog.h"

#include "platform/ProcessMemory.h"

#include <QCoreApplication>

void AppMemoryCleaner::ClearProcessMemory(int processId)
{
    const Status trimmed = Platform::trimProcessMemory(processId);
    if (!trimmed)
        qCDebug(lcUiKit) << "Error Status COde:" << trimmed.error();  // "COde" as the line always read
}

void AppMemoryCleaner::ClearCurrentProcessMemory()
{
    ClearProcessMemory(int(QCoreApplication::applicationPid()));
}
