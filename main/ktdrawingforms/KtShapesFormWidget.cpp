#include "ktdrawingforms/KtShapesFormWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtShapesFormWidget::KtShapesFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    showNailButton();
    layOutTitleOnly(this, tr("Shapes"));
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
