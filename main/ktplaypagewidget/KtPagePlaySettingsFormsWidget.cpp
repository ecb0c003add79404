#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"

#include "NotBuiltYet.h"
#include "widget/KtWidget.h"

#include <QBoxLayout>

KtPagePlaySettingsFormsWidget::KtPagePlaySettingsFormsWidget(IApplication* app, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
{
    auto* column = new QVBoxLayout;
    column->addLayout(getTitleLayout());
    column->addStretch();
    getMainWidget()->setLayout(column);
    setTitle(tr("Play Setting"));
}

void KtPagePlaySettingsFormsWidget::refreshPageRange()
{
    logNotBuiltYet("KtPagePlaySettingsFormsWidget::refreshPageRange");
}
