/*
 * Sends messages to a Qt logging category whose default level is info, so these debug messages
 * need a logging rule to appear.
 */
#include "canvas/MyLog.h"

#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcCanvasLog, "kt.canvas", QtInfoMsg)

MyLog* MyLog::instance()
{
    static MyLog log;
    return &log;
}

void MyLog::outputMessage(const QString& message)
{
    qCDebug(lcCanvasLog).noquote() << message;
}
