/*
 * Creates the helper in the constructor, so editHelper() has one to return from then on.
 */
#include "KtAutoTouchInputWidget.h"

#include "KtSubClassLineEditHelper.h"

struct KtAutoTouchInputWidget::Private
{
    std::unique_ptr<KtSubClassLineEditHelper> editHelper;
};

KtAutoTouchInputWidget::KtAutoTouchInputWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->editHelper = std::make_unique<KtSubClassLineEditHelper>(this);
}

// Defaulted here because unique_ptr needs Private to be complete to delete it.
KtAutoTouchInputWidget::~KtAutoTouchInputWidget() = default;

KtSubClassLineEditHelper& KtAutoTouchInputWidget::editHelper()
{
    return *d->editHelper;
}
