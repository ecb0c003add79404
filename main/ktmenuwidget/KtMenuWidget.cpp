#include "ktmenuwidget/KtMenuWidget.h"

#include "NotBuiltYet.h"

#include <QBoxLayout>

KtMenuWidget::KtMenuWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(getTitleLayout(tr("Menu"), 50, TitleLeft, CloseButton));
    column->addStretch();
}

void KtMenuWidget::hideMenu()
{
    hide();
}

void KtMenuWidget::showDefaultMenu()
{
    logNotBuiltYet("KtMenuWidget::showDefaultMenu (the File entry)");
}
