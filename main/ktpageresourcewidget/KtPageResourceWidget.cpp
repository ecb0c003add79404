#include "ktpageresourcewidget/KtPageResourceWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtPageResourceWidget::KtPageResourceWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    layOutTitleOnly(this, tr("Resource"), TitleLeft, NailAndCloseButtons);
}

void KtPageResourceWidget::hidePanel()
{
    if (!isNailed())
        hide();
}

void KtPageResourceWidget::refreshMySources()
{
    logNotBuiltYet("KtPageResourceWidget::refreshMySources");
}

void KtPageResourceWidget::addMySourcesPath(const QString& path)
{
    m_mySources.append(path);
}
