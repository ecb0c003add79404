/*
 * Plain QRadioButton behaviour: both constructors only pass their arguments on.
 */
#include "KtRadioButton.h"

KtRadioButton::KtRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

KtRadioButton::KtRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}
