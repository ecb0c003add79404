#include "KtListWidget.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"

namespace {

KtScaleRule::Factors factors()
{
    return KtMeasuredScreen::factors(KtScreenGroup::ListWidget);
}

} // namespace

KtListWidget::KtListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

void KtListWidget::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, factors(), w, h);
}

void KtListWidget::set4KFixedWidth(int w)
{
    setFixedWidth(KtScaleRule::scaled(w, factors().width));
}

void KtListWidget::set4KFixedHeight(int h)
{
    setFixedHeight(KtScaleRule::scaled(h, factors().height));
}
