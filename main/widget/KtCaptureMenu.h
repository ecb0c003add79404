#pragma once
// The board program's capture menu: the shared action bar, sized by the board's design screen.
// It acts on nothing itself and reports each click as a MenuClickedType; the capture owns it,
// places it and hides it. GUI thread only.

#include "CaptureMenu.h"

class KtCaptureMenu : public Vorin::Common::CaptureMenu
{
    Q_OBJECT

public:
    // kind 0: all four buttons, 150 x 30 design pixels; 1 or 2: "Add to Current Page" and
    // "Cancel" only, 70 x 30; any other: all four, sized by the layout.
    KtCaptureMenu(int kind, QWidget* parent);
};
