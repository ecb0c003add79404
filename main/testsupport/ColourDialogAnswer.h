#pragma once
// Answers the colour dialog of an eyedropper, which runs modally: the answer is queued before the
// click that opens it.

#include <QPoint>

// Confirms the next colour dialog, after a press at the global point when one is given (without
// one, the dialog is confirmed without a pick).
void answerColourDialog(const QPoint& global = QPoint(-1, -1));
