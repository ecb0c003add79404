/*
 * Passes kind and parent through, adding toolScreenRule() for the shared menu.
 */
#include "KtCaptureMenu.h"

#include "ToolScale.h"

KtCaptureMenu::KtCaptureMenu(int kind, QWidget* parent)
    : Vorin::Common::CaptureMenu(kind, toolScreenRule(), parent)
{
}
