#pragma once
// Answers the colour dialog of an eyedropper, which runs modally: the answer is queued before the
// click that opens it, and given as soon as the dialog is shown.

#include <QPoint>

#include <functional>

// Confirms the next colour dialog, after a press at the global point when one is given (without
// one, the dialog is confirmed without a pick). `whileOpen` runs first, while the dialog is up.
void answerColourDialog(const QPoint& global = QPoint(-1, -1), std::function<void()> whileOpen = {});
