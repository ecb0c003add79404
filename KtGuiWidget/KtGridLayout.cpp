/*
 * Hands design-pixel margins to KtLayoutScale, and scales the spacing by the height factor before
 * Qt applies it to rows and columns.
 */
#include "KtGridLayout.h"

#include "KtLayoutScale.h"

KtGridLayout::KtGridLayout() = default;

KtGridLayout::KtGridLayout(QWidget* parent)
    : QGridLayout(parent)
{
}

void KtGridLayout::set4KContentsMargins(int left, int top, int right, int bottom)
{
    KtLayoutScale::setContentsMargins(this, left, top, right, bottom);
}

void KtGridLayout::set4KSpacing(int spacing)
{
    setSpacing(KtScaleRule::scaled(spacing, KtLayoutScale::factors().height));
}
