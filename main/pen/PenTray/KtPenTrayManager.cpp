#include "pen/PenTray/KtPenTrayManager.h"

namespace {

KtPenTrayManager*& replacement()
{
    static KtPenTrayManager* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

KtPenTrayManager* KtPenTrayManager::instance()
{
    if (replacement())
        return replacement();
    static KtPenTrayManager* s_instance = new KtPenTrayManager;
    return s_instance;
}

KtPenTray1M* KtPenTrayManager::penTray1M() const
{
    return nullptr;
}

KtPenTray2M* KtPenTrayManager::penTray2M() const
{
    return nullptr;
}

KtPenTrayThink* KtPenTrayManager::penTrayThink() const
{
    return nullptr;
}

void KtPenTrayManager::setInstanceForTests(KtPenTrayManager* manager)
{
    replacement() = manager;
}
