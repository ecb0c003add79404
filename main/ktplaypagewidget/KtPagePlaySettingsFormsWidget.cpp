#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtPagePlaySettingsFormsWidget::KtPagePlaySettingsFormsWidget(IApplication* app, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
{
    layOutTitleOnly(this, tr("Play Setting"));
}

void KtPagePlaySettingsFormsWidget::refreshPageRange()
{
    logNotBuiltYet("KtPagePlaySettingsFormsWidget::refreshPageRange");
}
