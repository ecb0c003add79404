/*
 * Passes kind and parent through and supplies the board's screen rule.
 */
#include "widget/KtCaptureMenu.h"

#include "utils/ScreenScale.h"

#include "ScreenRule.h"

KtCaptureMenu::KtCaptureMenu(int kind, QWidget* parent)
    : Vorin::Common::CaptureMenu(kind, boardScreenRule(), parent)
{
}
