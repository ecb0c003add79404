#include "toolbar/KtToolsFormWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtToolsFormWidget::KtToolsFormWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    setWidgetPosition(DockLeft);
    layOutTitleOnly(this, tr("Tools"), TitleLeft, NailAndCloseButtons);
}

void KtToolsFormWidget::init()
{
    logNotBuiltYet("KtToolsFormWidget::init (the tool lists)");
}

void KtToolsFormWidget::hidePanel()
{
    hide();
}

void KtToolsFormWidget::on_addcustombtn_slot(CustomToolType, QString, QStringList, QList<QUIControls>)
{
    logNotBuiltYet("KtToolsFormWidget::on_addcustombtn_slot");
}
