/*
 * Builds the tool's table environment, returned by value. Members not set here keep their
 * defaults: plain borderless toolbar buttons, font lists that never take the focus, and no context
 * menu in the plain-cell editor.
 */
#include "ToolTableEnvironment.h"

#include "KtColorsDialog.h"
#include "KtSvgToolButton.h"
#include "ToolScale.h"

namespace {

// The framework's colour dialog, modal above every window.
std::pair<int, QColor> browseColour()
{
    KtColorsDialog dialog;
    // Set before exec(), since changing the flags of a visible window hides it.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    const int result = dialog.exec();
    // The colour comes back whatever the result, so the caller must check the result first.
    return {result, dialog.selectedColor()};
}

} // namespace

TableEnvironment toolTableEnvironment()
{
    TableEnvironment environment;
    environment.rule = toolScreenRule();
    ColorPanelStyle& panels = environment.colorPanels;
    panels.makeButton = [](const QString& svgPath, const QString& selectedSvgPath, int side) {
        return createSvgToolButton(svgPath, selectedSvgPath, side, side);
    };
    panels.swatchSvg = QStringLiteral(":/images/colortemp.svg");
    panels.selectedSvg = QStringLiteral(":/images/select2.svg");
    panels.noColorSvg = QStringLiteral(":/images/unforbidcolor.svg");
    panels.browseSvg = QStringLiteral(":/images/straw.svg");
    panels.noColor = QColor(255, 255, 255, 0);
    panels.noColorMarkable = false;
    panels.browse = &browseColour;
    environment.toolbarIcons = QStringLiteral(":/images/");
    return environment;
}
