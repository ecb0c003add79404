/*
 * Colours go into the label's style sheet and the font is set apart from it, so changing colours
 * later leaves the font alone.
 */
#include "KtLabelLook.h"

#include <QFont>
#include <QLabel>

namespace KtLabelLook {

void applyDefault(QLabel* label)
{
    label->setStyleSheet(QStringLiteral("QLabel{color:rgb(0, 0, 0); background-color:transparent;}"));
    label->setFont(QFont(QStringLiteral("Arial"), 8));
}

void applyColors(QLabel* label, const QString& color, const QString& background)
{
    // Both texts are filled in at one pass, so a "%2" inside the first is not replaced.
    label->setStyleSheet(QStringLiteral("QLabel{color:%1; background-color:%2;}").arg(color, background));
}

} // namespace KtLabelLook
