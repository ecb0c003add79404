/*
 * Both constructors pass their arguments on to QGroupBox and add nothing.
 */
#include "KtGroupBox.h"

KtGroupBox::KtGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

KtGroupBox::KtGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}
