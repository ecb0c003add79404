#include "ktpagepropertywidget/KtPagePropertyWidget.h"

#include "NotBuiltYet.h"

#include <QBoxLayout>

KtPagePropertyWidget::KtPagePropertyWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    setWidgetPosition(DockRight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(getTitleLayout(tr("Theme"), 50, TitleLeft, CloseButton));
    column->addStretch();
}

void KtPagePropertyWidget::onRefreshInfo()
{
    logNotBuiltYet("KtPagePropertyWidget::onRefreshInfo (the background controls)");
}
