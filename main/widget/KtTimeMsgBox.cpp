/*
 * Gives the shared bubble the board's screen rule and, each time it is asked, the screen the
 * cursor is on.
 */
#include "widget/KtTimeMsgBox.h"

#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "ScreenRule.h"

KtTimeMsgBox* KtTimeMsgBox::instance()
{
    static KtTimeMsgBox* s_instance = new KtTimeMsgBox;
    return s_instance;
}

KtTimeMsgBox::KtTimeMsgBox()
    : Vorin::Common::TimeMessageBubble(boardScreenRule())
{
}

QRect KtTimeMsgBox::centringArea() const
{
    return KtScreenProbe::screenUnderCursor();
}
