#pragma once
// What the program around a table gives the table classes (the frame, the grid and its cells, the
// toolbar): its screen rule, its colour panels (buttons, pictures, no-colour value and colour
// dialog) and the folder of the toolbar's pictures. The tables tool program gives its own
// (toolTableEnvironment), the board program its own, so that these classes need neither the tool
// link nor the tool program framework. A value, copied by each class that keeps it.

#include "ScreenRule.h"
#include "TextEditorSelectColorPanel.h"

#include <QString>

#include <functional>

class QToolButton;

struct TableEnvironment
{
    Vorin::Common::ScreenRule rule = Vorin::Common::ScreenRule::unscaled();
    ColorPanelStyle colorPanels;
    // The toolbar's pictures are "<toolbarIcons><name>.svg" ("bold", "alignleft" ...).
    QString toolbarIcons;
    // A new toolbar button without a parent, before the toolbar sets its picture, object name and
    // focus; null: a plain tool button without a border.
    std::function<QToolButton*()> makeToolbarButton;
    // The font lists keep the combo box's own drop-down view and take the keyboard focus; false:
    // a list view that never takes the focus from the cell being typed in.
    bool standardFontLists = false;
    // The plain-cell editor keeps the line edit's own context menu; false: it has none.
    bool standardEditorMenu = false;
};
