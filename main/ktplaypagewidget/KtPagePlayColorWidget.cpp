#include "ktplaypagewidget/KtPagePlayColorWidget.h"

#include "core/SprelProNotBuiltYet.h"

KtPagePlayColorWidget::KtPagePlayColorWidget(QWidget* parent)
    : Kt4KWidget(parent)
{
}

void KtPagePlayColorWidget::refreshColorButtons()
{
    logNotBuiltYet("KtPagePlayColorWidget::refreshColorButtons");
}

void KtPagePlayColorWidget::on_changepencolor_slot(QColor color)
{
    m_penColor = color;
}
