#include "pen/PenTray/KtPenTray2M.h"

KtPenTray2M::KtPenTray2M(QObject* parent)
    : QObject(parent)
{
}
