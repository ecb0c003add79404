/*
 * Holds the one pointer through which callers reach the tool manager, without owning it.
 */
#include "core/IToolManager.h"

namespace {

IToolManager*& currentToolManager()
{
    static IToolManager* s_current = nullptr;
    return s_current;
}

} // namespace

IToolManager* IToolManager::instance()
{
    return currentToolManager();
}

void IToolManager::setToolWindowsVisible(bool show)
{
    if (IToolManager* manager = instance())
        manager->setToolsVisible(show);
}

void IToolManager::setInstance(IToolManager* manager)
{
    // Null unregisters the manager; setToolWindowsVisible then does nothing.
    currentToolManager() = manager;
}
