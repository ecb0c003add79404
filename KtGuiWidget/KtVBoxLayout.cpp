/*
 * Each value is scaled from design pixels at the moment of the call and then handed to Qt's own
 * layout; both spacings use the height factor because the boxes stack vertically.
 */
#include "KtVBoxLayout.h"

#include "KtLayoutScale.h"

KtVBoxLayout::KtVBoxLayout() = default;

KtVBoxLayout::KtVBoxLayout(QWidget* parent)
    : QVBoxLayout(parent)
{
}

void KtVBoxLayout::set4KContentsMargins(int left, int top, int right, int bottom)
{
    KtLayoutScale::setContentsMargins(this, left, top, right, bottom);
}

void KtVBoxLayout::set4KSpacing(int spacing)
{
    setSpacing(KtScaleRule::scaled(spacing, KtLayoutScale::factors().height));
}

void KtVBoxLayout::add4KSpacing(int spacing)
{
    addSpacing(KtScaleRule::scaled(spacing, KtLayoutScale::factors().height));
}
