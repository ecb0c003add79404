#pragma once
// The look shared by the library's labels. Internal to the library.

#include <QString>

class QLabel;

namespace KtLabelLook {

// Black Arial 8 (not scaled) on a transparent background.
void applyDefault(QLabel* label);
// Text colour and background as given (colour texts such as "rgb(255,255,255)" or "transparent"),
// replacing any earlier style sheet.
void applyColors(QLabel* label, const QString& color, const QString& background);

} // namespace KtLabelLook
