#include "voting/KtQuestion.h"

KtQuestion::KtQuestion(QObject* parent) : QObject(parent)
{
    // Under its written name, so that the choices travel through QVariant as a sequence.
    qRegisterMetaType<QList<KtOption*>>("QList<KtOption*>");
    // What sendQuestion of the page-question panel carries, also across threads.
    qRegisterMetaType<KtQuestion*>("KtQuestion*");
}
