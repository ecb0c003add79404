/*
 * Hands the parent to QListWidget, whose behaviour stays unchanged.
 */
#include "KtSourceListWidget.h"

KtSourceListWidget::KtSourceListWidget(QWidget* parent)
    : QListWidget(parent)
{
}
