#pragma once
// What the program around a table gives the table classes (the frame, the grid and its cells, the
// toolbar): its screen rule, its colour panels (buttons, pictures, no-colour value and colour
// dialog) and the folder of the toolbar's pictures. The tables tool program gives its own
// (toolTableEnvironment), the board program its own, so that these classes need neither the tool
// link nor the tool program framework. A value, copied by each class that keeps it.

#include "ScreenRule.h"
#include "TextEditorSelectColorPanel.h"

#include <QString>

struct TableEnvironment
{
    Vorin::Common::ScreenRule rule = Vorin::Common::ScreenRule::unscaled();
    ColorPanelStyle colorPanels;
    // The toolbar's pictures are "<toolbarIcons><name>.svg" ("bold", "alignleft" ...).
    QString toolbarIcons;
};
