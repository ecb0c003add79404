#include "KtToolButton.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"
#include "KtToolButtonLook.h"

namespace {

KtScaleRule::Factors factors()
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
    KtScaledSize::setFixedSize(this, factors(), w, h);
}

void KtToolButton::set4KIconSize(int w, int h)
{
    KtScaledSize::setIconSize(this, factors(), w, h);
}

void KtToolButton::set4KRectSize(int w, int h)
{
    KtScaledSize::setRectSize(this, factors(), w, h);
}

void KtToolButton::set4KRectIconSize(int w, int h)
{
    KtScaledSize::setRectIconSize(this, factors(), w, h);
}
