#include "ktmenuwidget/KtMenuWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtMenuWidget::KtMenuWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    layOutTitleOnly(this, tr("Menu"), TitleLeft, CloseButton);
}

void KtMenuWidget::hideMenu()
{
    hide();
}

void KtMenuWidget::showDefaultMenu()
{
    logNotBuiltYet("KtMenuWidget::showDefaultMenu (the File entry)");
}
