/*
 * Design pixels are converted once, when a setter is called, with the factors of the screen that
 * the layouts share. Spacing runs sideways here, so it takes the width factor.
 */
#include "KtHBoxLayout.h"

#include "KtLayoutScale.h"

KtHBoxLayout::KtHBoxLayout() = default;

KtHBoxLayout::KtHBoxLayout(QWidget* parent)
    : QHBoxLayout(parent)
{
}

void KtHBoxLayout::set4KContentsMargins(int left, int top, int right, int bottom)
{
    KtLayoutScale::setContentsMargins(this, left, top, right, bottom);
}

void KtHBoxLayout::set4KSpacing(int spacing)
{
    setSpacing(KtScaleRule::scaled(spacing, KtLayoutScale::factors().width));
}

void KtHBoxLayout::add4KSpacing(int spacing)
{
    addSpacing(KtScaleRule::scaled(spacing, KtLayoutScale::factors().width));
}
