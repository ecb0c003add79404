/*
 * A tool button that takes its border styles from KtToolButtonLook and passes its sizes to
 * KtScaledSize together with the factors of the ToolButton screen group.
 */
#include "KtToolButton.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"
#include "KtToolButtonLook.h"

namespace {

// Asked for on each size call and not kept in the button, so nothing here rescales a size that was
// set earlier.
KtScaleRule::Factors toolButtonFactors()
{
    return KtMeasuredScreen::factors(KtScreenGroup::ToolButton);
}

} // namespace

KtToolButton::KtToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

void KtToolButton::setNoBorder()
{
    KtToolButtonLook::applyNoBorder(this);
}

void KtToolButton::setTransparentAndNoBorder()
{
    KtToolButtonLook::applyTransparentAndNoBorder(this);
}

void KtToolButton::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, toolButtonFactors(), w, h);
}

void KtToolButton::set4KIconSize(int w, int h)
{
    KtScaledSize::setIconSize(this, toolButtonFactors(), w, h);
}

void KtToolButton::set4KRectSize(int w, int h)
{
    KtScaledSize::setRectSize(this, toolButtonFactors(), w, h);
}

void KtToolButton::set4KRectIconSize(int w, int h)
{
    KtScaledSize::setRectIconSize(this, toolButtonFactors(), w, h);
}
