#include "canvas/MyLog.h"

#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcCanvasLog, "canvas.log")

MyLog* MyLog::instance()
{
    static MyLog log;
    return &log;
}

void MyLog::outputMessage(const QString& message)
{
    qCInfo(lcCanvasLog).noquote() << message;
}
