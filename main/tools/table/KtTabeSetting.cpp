/*
 * Keeps the bar shown as the pointer crosses it and paints nothing; KtTable later replaces the
 * window flags set here.
 */
#include "tools/table/KtTabeSetting.h"

KtTabeSetting::KtTabeSetting()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint)
{
}

void KtTabeSetting::enterEvent(QEvent* event)
{
    show();
    QWidget::enterEvent(event);
}

void KtTabeSetting::leaveEvent(QEvent* event)
{
    show();
    QWidget::leaveEvent(event);
}

void KtTabeSetting::paintEvent(QPaintEvent*)
{
}
