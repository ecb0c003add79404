/*
 * Puts a captioned SVG button together from the shared caption and button parts. The public
 * constructor creates the button and the label first and delegates, because both are needed as
 * arguments of the base classes as well as in the constructor body.
 */
#include "KtSvgTextButtonWidget.h"

#include "KtSvgToolButton.h"
#include "ToolScale.h"

#include <QLabel>

KtSvgTextButtonWidget::KtSvgTextButtonWidget(QWidget* parent)
    : KtSvgTextButtonWidget(new KtSvgToolButton, new QLabel, parent)
{
}

KtSvgTextButtonWidget::KtSvgTextButtonWidget(KtSvgToolButton* button, QLabel* caption, QWidget* parent)
    : QWidget(parent)
    , Vorin::Common::ButtonCaption(caption)
    , Vorin::Common::SvgTextButtonParts(button, new KtSvgToolButton(this), new KtSvgToolButton(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Takes no room until setTextFixedSize() gives the caption a size.
    caption->setFixedSize(0, 0);
    layOutUnder(this, button);
    // Above the laid-out button and caption.
    addBadge()->raise();
    deleteBadge()->raise();
}

KtSvgToolButton* KtSvgTextButtonWidget::getToolButton() const
{
    // The downcast relies on the constructor handing over KtSvgToolButton objects for the icon and
    // both badges.
    return static_cast<KtSvgToolButton*>(iconButton());
}

QLabel* KtSvgTextButtonWidget::getTextLabel() const
{
    return label();
}

KtSvgToolButton* KtSvgTextButtonWidget::getAddButton() const
{
    return static_cast<KtSvgToolButton*>(addBadge());
}

KtSvgToolButton* KtSvgTextButtonWidget::getDeleteButton() const
{
    return static_cast<KtSvgToolButton*>(deleteBadge());
}

void KtSvgTextButtonWidget::setTextFixedSize(const int& w, const int& h)
{
    const Vorin::Common::ScreenRule rule = toolScreenRule();
    label()->setFixedSize(rule.single(w), rule.single(h));
    label()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
