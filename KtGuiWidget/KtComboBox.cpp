/*
 * Keeps the stock look until setCustomStyle() loads the sheet from the resources.
 */
#include "KtComboBox.h"

#include "KtStyleSheetResource.h"

KtComboBox::KtComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void KtComboBox::setCustomStyle()
{
    setStyleSheet(KtStyleSheetResource::read(QStringLiteral(":resources/qss/QComboBox.qss")));
}
