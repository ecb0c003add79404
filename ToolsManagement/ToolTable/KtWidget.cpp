/*
 * Hands the tool's screen rule to the shared popup panel.
 */
#include "KtWidget.h"

#include "ToolScale.h"

KtWidget::KtWidget(QWidget* parent)
    : Vorin::Common::PopupPanel(toolScreenRule(), parent)
{
}
