/*
 * Holds the process's one question record and its mutex as function-local statics, created on
 * first use.
 */
#include "hotkey/KrivoSDK/AnswerContext.h"

#include <QMutexLocker>

AnswerContext& AnswerContext::shared()
{
    static AnswerContext s_context;
    return s_context;
}

QMutex& AnswerContext::mutex()
{
    static QMutex s_mutex;
    return s_mutex;
}

AnswerContext AnswerContext::snapshot()
{
    // Released only after the return value has been copied.
    QMutexLocker lock(&mutex());
    return shared();
}
