/*
 * Builds swatches as selectable SVG buttons whose picture is recoloured, and wraps the colour
 * dialog in one blocking call that returns a plain colour.
 */
#include "widget/KtColorSwatch.h"

#include "core/ProgramFlags.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"

namespace {

constexpr char kMarkedOverlaySvg[] = ":/svg/images/svg/select2.svg";
constexpr char kStrawSvg[] = ":/svg/images/svg/straw.svg";

} // namespace

namespace KtColorSwatch {

KtSvgToolButton* create(const QColor& colour, int side)
{
    KtSvgToolButton* swatch =
        createSvgToolButton(QLatin1String(UiKit::kColorSvg), QLatin1String(kMarkedOverlaySvg), side, side);
    swatch->setColorType(1);
    swatch->setIconOffset(3);
    swatch->setIconInset(6);
    setColour(swatch, colour);
    swatch->setContentsMargins(0, 0, 0, 0);
    return swatch;
}

void setColour(KtSvgToolButton* swatch, const QColor& colour)
{
    // name() has the form "#rrggbb", so an alpha value in colour is lost.
    swatch->setIconColor(colour.name());
}

KtSvgToolButton* createEyedropper(int side)
{
    return createSvgToolButton(QLatin1String(kStrawSvg), side, side);
}

QColor pickFromScreen()
{
    // Declared before the dialog and so destroyed after it: the flag covers the dialog's whole
    // life, on both returns.
    ModalDialogScope modal;
    // No parent: the dialog's frameless flags would make it a child widget of its opener.
    KtColorsDialog dialog(nullptr);
    // The result must be checked first, since a rejected dialog may still hold a picked colour.
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
}

} // namespace KtColorSwatch
