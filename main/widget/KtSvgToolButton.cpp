/*
 * Fixes the board's screen rule and the recolouring writing brush for the shared button.
 */
#include "widget/KtSvgToolButton.h"

#include "utils/ScreenScale.h"

KtSvgToolButton::KtSvgToolButton(QWidget* parent)
    : Vorin::Common::SvgToolButton(boardScreenRule(), WritingBrushKind::Recolours, parent)
{
}
