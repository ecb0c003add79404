/*
 * Both constructors only forward to QCheckBox and leave its behaviour unchanged.
 */
#include "KtCheckBox.h"

KtCheckBox::KtCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

KtCheckBox::KtCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
}
