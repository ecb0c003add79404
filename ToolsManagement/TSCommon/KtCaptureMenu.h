#pragma once
// The tool programs' capture menu: the shared action bar of the screen capture, sized by the
// primary screen of the moment. The tool programs' capture uses kind 0 (all four choices).

#include "CaptureMenu.h"

class KtCaptureMenu : public Vorin::Common::CaptureMenu
{
    Q_OBJECT

public:
    // kind 0: all four buttons, 150 x 30 design pixels; 1 or 2: "Add to Current Page" and
    // "Cancel" only, 70 x 30; any other: all four, sized by the layout.
    KtCaptureMenu(int kind, QWidget* parent);
};
