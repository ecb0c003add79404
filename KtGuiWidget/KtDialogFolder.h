#pragma once
// Where the suite's file dialogs open: in the folder the teacher last chose a file in during this
// run, or else in the user's documents folder (the home folder where there is none), never in the
// program's own folder. Process-wide; GUI thread.

#include "KtGuiWidgetExport.h"

#include <QString>

namespace KtDialogFolder {

// The folder the next dialog opens in.
KTGUIWIDGET_EXPORT QString start();
// `directory` when the caller names one, else start().
KTGUIWIDGET_EXPORT QString startOr(const QString& directory);
// Remembers the folder of `chosen` (a file, or a folder itself) for the next dialog; an empty path
// changes nothing.
KTGUIWIDGET_EXPORT void remember(const QString& chosen);
// Forgets the folder last chosen, so that a test starts afresh.
KTGUIWIDGET_EXPORT void forget();

} // namespace KtDialogFolder
