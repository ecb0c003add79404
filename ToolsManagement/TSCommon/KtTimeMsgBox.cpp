/*
 * Sets up the shared bubble with unscaled sizes, held by a static pointer that is not deleted
 * here.
 */
#include "KtTimeMsgBox.h"

#include "ToolScreen.h"

KtTimeMsgBox* KtTimeMsgBox::instance()
{
    static KtTimeMsgBox* s_instance = new KtTimeMsgBox;
    return s_instance;
}

KtTimeMsgBox::KtTimeMsgBox()
    : Vorin::Common::TimeMessageBubble(Vorin::Common::ScreenRule::unscaled())
{
}

QRect KtTimeMsgBox::centringArea() const
{
    return ToolScreen::desktopGeometry();
}
