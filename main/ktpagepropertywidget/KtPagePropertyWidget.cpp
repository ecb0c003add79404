#include "ktpagepropertywidget/KtPagePropertyWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtPagePropertyWidget::KtPagePropertyWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    setWidgetPosition(DockRight);
    layOutTitleOnly(this, tr("Theme"), TitleLeft, CloseButton);
}

void KtPagePropertyWidget::onRefreshInfo()
{
    logNotBuiltYet("KtPagePropertyWidget::onRefreshInfo (the background controls)");
}
