#pragma once
// The tool program's one message bubble: a line of text on a dark translucent panel for two
// seconds, then a one-second fade, centred on the whole desktop when asked at (-1000, -1000). Its
// sizes are plain pixels (the panel 50 high, 40 x 20 larger than the text). Created on first use
// without a parent, kept until the program ends. GUI thread only.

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
