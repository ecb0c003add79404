#include "ktpageresourcewidget/KtPageResourceWidget.h"

#include "NotBuiltYet.h"

#include <QBoxLayout>

KtPageResourceWidget::KtPageResourceWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(getTitleLayout(tr("Resource"), 50, TitleLeft, NailAndCloseButtons));
    column->addStretch();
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
