/*
 * Remembers the names already logged in a set that lives as long as the process.
 */
#include "common/CanvasNotBuiltYet.h"

#include "canvas/MyLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>

void notBuiltYet(const char* operation)
{
    static QMutex mutex;
    static QSet<QString> logged;
    const QString name = QLatin1String(operation);
    {
        // Held only for the set, not while the message is written.
        QMutexLocker lock(&mutex);
        if (logged.contains(name))
            return;
        logged.insert(name);
    }
    MyLog::instance()->outputMessage(QStringLiteral("not built yet: %1").arg(name));
}
