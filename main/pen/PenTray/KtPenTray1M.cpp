#include "pen/PenTray/KtPenTray1M.h"

#include "core/SprelProNotBuiltYet.h"

KtPenTray1M::KtPenTray1M(QObject* parent)
    : QObject(parent)
{
}

void KtPenTray1M::keyPressEvent(QKeyEvent*)
{
    logNotBuiltYet("KtPenTray1M::keyPressEvent (the tray's key codes)");
}
