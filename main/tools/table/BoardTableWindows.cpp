/*
 * Fills in the settings with which the shared table classes run inside the board.
 * boardTableWindowOptions() builds on boardTableEnvironment(), and each call returns a fresh
 * value, so a caller can change its own without touching another's.
 */
#include "tools/table/BoardTableWindows.h"

#include "frames/ColorSwatches.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtToolButton.h"

#include "ScreenRule.h"

TableEnvironment boardTableEnvironment()
{
    TableEnvironment environment;
    environment.rule = boardScreenRule();
    environment.colorPanels = boardColorPanelStyle();
    environment.toolbarIcons = QStringLiteral(":/texteditor/resources/images/texteditor/");
    // Each call makes a new button without a parent; whoever calls it must take it over.
    environment.makeToolbarButton = [] {
        auto* button = new KtToolButton;
        button->setTransparentAndNoBorder();
        return static_cast<QToolButton*>(button);
    };
    environment.standardFontLists = true;
    environment.standardEditorMenu = true;
    return environment;
}

TableWindowOptions boardTableWindowOptions()
{
    TableWindowOptions options;
    options.environment = boardTableEnvironment();
    options.closeIcon = QStringLiteral(":/svg/images/svg/toolpalette/table/closeWhite.svg");
    options.deleteParentlessCopies = true;
    return options;
}
