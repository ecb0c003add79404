/*
 * Adds nothing to the shared panel but the board's screen rule.
 */
#include "widget/KtWidget.h"

#include "utils/ScreenScale.h"

KtWidget::KtWidget(QWidget* parent)
    : Vorin::Common::PopupPanel(boardScreenRule(), parent)
{
}
