/*
 * Animates a page's position from its current place plus the offset back to that place, so the
 * page has to be in its final position beforehand.
 */
#include "widget/BounceSlide.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace {

constexpr int kSlideMs = 800;

} // namespace

void bounceSlideIn(QWidget* page, const QPoint& offset)
{
    if (!page)
        return;
    auto* slide = new QPropertyAnimation(page, "pos", page);
    slide->setDuration(kSlideMs);
    slide->setStartValue(page->pos() + offset);
    slide->setEndValue(page->pos());
    slide->setEasingCurve(QEasingCurve::OutBounce);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}
