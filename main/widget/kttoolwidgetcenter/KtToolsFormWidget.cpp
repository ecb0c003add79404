/*
 * Sets up a panel docked left whose title row carries the nail and close buttons and is held at
 * the top by the stretch below it.
 */
#include "widget/kttoolwidgetcenter/KtToolsFormWidget.h"

#include "NotBuiltYet.h"

#include <QBoxLayout>

KtToolsFormWidget::KtToolsFormWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    setWidgetPosition(DockLeft);
    // Constructed with the panel as parent, the layout installs itself on it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(getTitleLayout(tr("Tools"), 50, TitleLeft, NailAndCloseButtons));
    column->addStretch();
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
