#pragma once
// The board program's one message bubble: a short text on a dark translucent rounded panel that
// stays two seconds and then fades out over one second, sized by the board's design screen and
// centred on the screen under the mouse cursor. Services and panels use it for short notices such
// as a failed shape recognition. Created on first use without a parent and never deleted. GUI
// thread only.

#include "TimeMessageBubble.h"

class KtTimeMsgBox : public Vorin::Common::TimeMessageBubble
{
    Q_OBJECT

public:
    static KtTimeMsgBox* instance();

protected:
    QRect centringArea() const override;

private:
    KtTimeMsgBox();
};
