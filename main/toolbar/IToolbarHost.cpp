/*
 * Casts the main window dynamically, so a missing or unsuitable one gives null.
 */
#include "toolbar/IToolbarHost.h"

#include "core/IApplication.h"

#include <QWidget>

IToolbarHost* IToolbarHost::of(IApplication* app)
{
    return app ? dynamic_cast<IToolbarHost*>(app->getMainWindow()) : nullptr;
}
