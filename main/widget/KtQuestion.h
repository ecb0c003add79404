#pragma once
// The board program's questions to the teacher in its message box.

#include <QString>

namespace KtQuestion {

// Asks in the program's message box (KtMsgBox button set), modally, with modalDialogOpen set while
// it runs; the answer is the standard button code. An empty title is the program's name. No
// parent: the box's frameless flags would make it a child widget inside a window.
int ask(const QString& text, int buttons, const QString& title = QString());

} // namespace KtQuestion
