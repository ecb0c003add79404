#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"

KtPagePlayPageSwitchWidget::KtPagePlayPageSwitchWidget(QWidget* parent)
    : QWidget(parent)
{
}
