/*
 * Makes the board's swatch buttons, describes its colour panels and asks the user for a colour.
 * Swatches and panel style share one pair of pictures, so both look alike, and the style hands
 * browseColorDialog to the panels as a callback.
 */
#include "frames/ColorSwatches.h"

#include "core/ProgramFlags.h"
#include "core/IToolManager.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgToolButton.h"

#include "ColorSwatchButtons.h"
#include "TextEditorSelectColorPanel.h"

namespace {

const QString kSwatchSvg = QStringLiteral(":/svg/images/svg/color.svg");
const QString kSelectedSwatchSvg = QStringLiteral(":/svg/images/svg/select2.svg");

} // namespace

KtSvgToolButton* createColorSwatch(const QColor& colour, int side)
{
    KtSvgToolButton* button = createSvgToolButton(kSwatchSvg, kSelectedSwatchSvg, side, side);
    Vorin::Common::ColorSwatches::makeSwatch(button, colour);
    return button;
}

const ColorPanelStyle& boardColorPanelStyle()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ColorPanelStyle style = [] {
        ColorPanelStyle s;
        s.makeButton = [](const QString& svgPath, const QString& selectedSvgPath, int side) {
            return createSvgToolButton(svgPath, selectedSvgPath, side, side);
        };
        s.swatchSvg = kSwatchSvg;
        s.selectedSvg = kSelectedSwatchSvg;
        s.noColorSvg = QStringLiteral(":/svg/images/svg/shape/unforbidcolor.svg");
        s.browseSvg = QStringLiteral(":/svg/images/svg/straw.svg");
        s.noColor = QColor(0, 0, 0, 0);
        s.noColorMarkable = true;
        s.browse = &browseColorDialog;
        return s;
    }();
    return style;
}

std::pair<int, QColor> browseColorDialog()
{
    IToolManager::setToolWindowsVisible(false);
    // Both results live outside the block: the dialog and its modal scope must be gone before the
    // tool windows return, and the colour has to be read while the dialog still exists.
    int result = 0;
    QColor picked;
    {
        ModalDialogScope modal;
        KtColorsDialog dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        result = dialog.exec();
        picked = dialog.selectedColor();
    }
    IToolManager::setToolWindowsVisible(true);
    return {result, picked};
}
