#include "widget/KtSvgTextButtonWidget.h"

#include "widget/KtSvgToolButton.h"

KtSvgTextButtonWidget::KtSvgTextButtonWidget(QWidget* parent)
    : KtSvgTextButtonWidget(new KtSvgToolButton, parent)
{
}

// The badges are made after the laid-out button and caption, so they stack above the icon.
KtSvgTextButtonWidget::KtSvgTextButtonWidget(KtSvgToolButton* button, QWidget* parent)
    : KtSvgCaptionWidget(button, parent)
    , Vorin::Common::SvgTextButtonParts(button, new KtSvgToolButton(this), new KtSvgToolButton(this))
{
}

KtSvgToolButton* KtSvgTextButtonWidget::getToolButton() const
{
    return static_cast<KtSvgToolButton*>(iconButton());
}

KtSvgToolButton* KtSvgTextButtonWidget::getAddButton() const
{
    return static_cast<KtSvgToolButton*>(addBadge());
}

KtSvgToolButton* KtSvgTextButtonWidget::getDeleteButton() const
{
    return static_cast<KtSvgToolButton*>(deleteBadge());
}
