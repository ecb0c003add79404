/*
 * Three constructors that only forward to QPushButton; the class adds its own name and
 * meta-object.
 */
#include "KtPushButton.h"

KtPushButton::KtPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

KtPushButton::KtPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

KtPushButton::KtPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}
