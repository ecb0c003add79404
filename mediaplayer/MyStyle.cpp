/*
 * Answers one slider hint itself and leaves the others to the proxied style.
 */
#include "MyStyle.h"

int MyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const
{
    // QSlider checks the pressed button against this mask before considering a page step.
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
