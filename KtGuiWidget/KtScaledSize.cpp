/*
 * Turns design sizes into real ones with factors the caller passes in, so no screen is looked up
 * here. With a width factor of 2 and a height factor of 1.5, setFixedSize makes 40 x 40 into 80 x
 * 60.
 */
#include "KtScaledSize.h"

#include <QAbstractButton>

namespace KtScaledSize {

using KtScaleRule::scaled;

void setFixedSize(QWidget* widget, const KtScaleRule::Factors& factors, int w, int h)
{
    widget->setFixedSize(scaled(w, factors.width), scaled(h, factors.height));
}

void setIconSize(QAbstractButton* button, const KtScaleRule::Factors& factors, int w, int h)
{
    button->setIconSize(QSize(scaled(w, factors.width), scaled(h, factors.height)));
}

void setRectSize(QWidget* widget, const KtScaleRule::Factors& factors, int w, int h)
{
    widget->setFixedSize(scaled(w, factors.single), scaled(h, factors.single));
}

void setRectIconSize(QAbstractButton* button, const KtScaleRule::Factors& factors, int w, int h)
{
    button->setIconSize(QSize(scaled(w, factors.single), scaled(h, factors.single)));
}

} // namespace KtScaledSize
