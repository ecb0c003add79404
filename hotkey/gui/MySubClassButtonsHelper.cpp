/*
 * Writes one log line per call and leaves the page untouched.
 */
#include "hotkey/gui/MySubClassButtonsHelper.h"

#include "hotkey/ServerLog.h"

void MySubClassButtonsHelper::subclassButtons(QWidget* page)
{
    Q_UNUSED(page)
    qCInfo(lcServer) << "MySubClassButtonsHelper::subclassButtons: not built yet";
}
