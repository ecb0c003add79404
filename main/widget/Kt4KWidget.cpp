/*
 * Each setter converts widths with the screen's width factor and heights with its height factor
 * before passing them to the matching QWidget call, so a square design size can come out oblong.
 */
#include "widget/Kt4KWidget.h"

#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"

using KtScaleRule::scaled;

Kt4KWidget::Kt4KWidget(QWidget* parent)
    : QWidget(parent)
{
}

void Kt4KWidget::resize4K(int w, int h)
{
    resize(scaled(w, getScreenWidthFactor()), scaled(h, getScreenHeightFactor()));
}

void Kt4KWidget::set4KFixedSize(int w, int h)
{
    setFixedSize(scaled(w, getScreenWidthFactor()), scaled(h, getScreenHeightFactor()));
}

void Kt4KWidget::set4KFixedWidth(int w)
{
    setFixedWidth(scaled(w, getScreenWidthFactor()));
}

void Kt4KWidget::set4KFixedHeight(int h)
{
    setFixedHeight(scaled(h, getScreenHeightFactor()));
}
