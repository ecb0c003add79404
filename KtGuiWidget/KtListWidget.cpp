/*
 * Design sizes are scaled with the ListWidget group's factors, widths and heights each by their
 * own. Setting just one dimension leaves the limits of the other as they were.
 */
#include "KtListWidget.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"

namespace {

KtScaleRule::Factors listFactors()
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
    KtScaledSize::setFixedSize(this, listFactors(), w, h);
}

void KtListWidget::set4KFixedWidth(int w)
{
    setFixedWidth(KtScaleRule::scaled(w, listFactors().width));
}

void KtListWidget::set4KFixedHeight(int h)
{
    setFixedHeight(KtScaleRule::scaled(h, listFactors().height));
}
