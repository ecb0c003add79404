#include "pen/PenTray/KtPenTrayThink.h"

KtPenTrayThink::KtPenTrayThink(QObject* parent)
    : QObject(parent)
{
}

bool KtPenTrayThink::nativeEventKeyDown(unsigned char)
{
    return false;
}
