#pragma once
// The touch-keyboard toggle that a press on a KtLineEdit calls. The keyboard functions live with
// the common utility library and are installed here when the program starts; until one is
// installed a press only places the cursor.

#include "KtGuiWidgetExport.h"

using KtTabTipToggle = void (*)();

// Installs the toggle (null removes it).
KTGUIWIDGET_EXPORT void setTabTipToggle(KtTabTipToggle toggle);
// Calls the installed toggle, if any.
void toggleTabTip();
