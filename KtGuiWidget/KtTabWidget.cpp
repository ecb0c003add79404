/*
 * Hands the parent to QTabWidget, whose behaviour stays unchanged.
 */
#include "KtTabWidget.h"

KtTabWidget::KtTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}
