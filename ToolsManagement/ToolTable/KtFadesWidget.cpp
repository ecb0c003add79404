/*
 * Builds a fading popup around a new KtWidget with two icon buttons, and hands its panel and close
 * button back to callers, the panel under its real type.
 */
#include "KtFadesWidget.h"

#include "KtWidget.h"
#include "ToolScale.h"

#include <QIcon>
#include <QToolButton>

KtFadesWidget::KtFadesWidget(QWidget* parent)
    : Vorin::Common::FadingPopup(toolScreenRule(), Options{Origin::AsGiven, false}, new KtWidget,
                                 createIconToolButton(QLatin1String(kNailSvg), 23, 23),
                                 createIconToolButton(QLatin1String(kCloseSvg), 23, 23), parent)
{
}

KtWidget* KtFadesWidget::getMainWidget() const
{
    // The unchecked cast holds because the constructor passes a KtWidget as the popup's panel;
    // another kind of panel there would break it.
    return static_cast<KtWidget*>(panel());
}

QToolButton* KtFadesWidget::getCloseButton() const
{
    return closeButton();
}

void KtFadesWidget::showNailPicture(QToolButton* nail, const QString& svgPath)
{
    nail->setIcon(QIcon(svgPath));
}

QToolButton* createIconToolButton(const QString& iconPath, int w, int h)
{
    auto* button = new QToolButton;
    button->setIconSize(QSize(scaleByWidth(w), scaleByHeight(h)));
    button->setIcon(QIcon(iconPath));
    return button;
}
