/*
 * Sets a button's border style; each call replaces the button's whole style sheet, so the last one
 * wins.
 */
#include "KtToolButtonLook.h"

#include <QToolButton>

namespace KtToolButtonLook {

void applyNoBorder(QToolButton* button)
{
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;}"));
}

void applyTransparentAndNoBorder(QToolButton* button)
{
    button->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent; border: none;}"));
}

} // namespace KtToolButtonLook
