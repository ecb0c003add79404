/*
 * Configures the shared popup for the board: it supplies the main panel and the SVG pin and close
 * buttons, and parks the popup off screen. Because the constructor itself hands these objects to
 * the base, the accessors can cast them back to their concrete types without a check.
 */
#include "widget/KtFadesWidget.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"
#include "utils/ScreenScale.h"

namespace {

Vorin::Common::FadingPopup::Options boardOptions()
{
    Vorin::Common::FadingPopup::Options options;
    options.origin = Vorin::Common::FadingPopup::Origin::MappedFromParent;
    options.wholePixelDot = true;
    return options;
}

} // namespace

KtFadesWidget::KtFadesWidget(QWidget* parent)
    : Vorin::Common::FadingPopup(boardScreenRule(), boardOptions(), new KtWidget,
                                 createSvgToolButton(QLatin1String(kNailSvg), 23, 23),
                                 createSvgToolButton(QLatin1String(kCloseSvg), 23, 23), parent)
{
    // Out of sight until an owner places it.
    setOriPos(-1000, -1000);
}

KtWidget* KtFadesWidget::getMainWidget() const
{
    return static_cast<KtWidget*>(panel());
}

KtSvgToolButton* KtFadesWidget::getCloseButton() const
{
    return static_cast<KtSvgToolButton*>(closeButton());
}

void KtFadesWidget::showNailPicture(QToolButton* nail, const QString& svgPath)
{
    // The unchecked cast holds only for the SVG pin button given to the base in the constructor.
    static_cast<KtSvgToolButton*>(nail)->setSvgPath(svgPath);
}
