#include "ktdrawingforms/KtShapesFormWidget.h"

#include "NotBuiltYet.h"
#include "widget/KtWidget.h"

#include <QBoxLayout>

KtShapesFormWidget::KtShapesFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    auto* column = new QVBoxLayout;
    column->addLayout(getTitleLayout());
    column->addStretch();
    getMainWidget()->setLayout(column);
    showNailButton();
    setTitle(tr("Shapes"));
}

void KtShapesFormWidget::hideIfNotNailed()
{
    if (!isNailed())
        hide();
}

void KtShapesFormWidget::updateShapeState()
{
    logNotBuiltYet("KtShapesFormWidget::updateShapeState");
}
