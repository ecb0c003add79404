#include "frames/ColorSwatches.h"

#include "core/ProgramFlags.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgToolButton.h"

#include <QVariant>

namespace {
constexpr char kButtonColor[] = "ButtonColor";
} // namespace

KtSvgToolButton* createColorSwatch(const QColor& colour, int side)
{
    KtSvgToolButton* button = createSvgToolButton(QStringLiteral(":/svg/images/svg/color.svg"),
                                                  QStringLiteral(":/svg/images/svg/select2.svg"), side, side);
    button->setColorType(KtSvgToolButton::Color);
    button->setIconOffset(3);
    button->setIconInset(6);
    button->setIconColor(colour.name());
    button->setFocusPolicy(Qt::NoFocus);
    setSwatchColor(button, colour);
    return button;
}

void setSwatchColor(QObject* button, const QColor& colour)
{
    button->setProperty(kButtonColor, QVariant::fromValue(colour));
}

QColor swatchColor(const QObject* button)
{
    return button ? button->property(kButtonColor).value<QColor>() : QColor();
}

bool markSwatch(const QList<KtSvgToolButton*>& swatches, const QColor& colour, KtSvgToolButton*& marked)
{
    for (KtSvgToolButton* swatch : swatches) {
        if (swatchColor(swatch) != colour)
            continue;
        if (marked)
            marked->setSelectedState(false);
        swatch->setSelectedState(true);
        marked = swatch;
        return true;
    }
    return false;
}

std::pair<int, QColor> browseColorDialog()
{
    KtToolsManagement::instance()->setToolsVisible(false);
    int result = 0;
    QColor picked;
    {
        ModalDialogScope modal;
        KtColorsDialog dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        result = dialog.exec();
        picked = dialog.selectedColor();
    }
    KtToolsManagement::instance()->setToolsVisible(true);
    return {result, picked};
}
