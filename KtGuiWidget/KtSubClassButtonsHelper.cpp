/*
 * Finds the push buttons below a widget at the time of the call and keeps a filter for each.
 * Buttons added later have none.
 */
#include "KtSubClassButtonsHelper.h"

#include "KtPushButtonFilter.h"

#include <QPushButton>

#include <vector>

struct KtSubClassButtonsHelper::Private
{
    std::vector<std::unique_ptr<KtPushButtonFilter>> filters;
};

KtSubClassButtonsHelper::KtSubClassButtonsHelper(QWidget* widget)
    : d(std::make_unique<Private>())
{
    subclass(widget);
}

// Defined here because unique_ptr needs the complete Private to delete it.
KtSubClassButtonsHelper::~KtSubClassButtonsHelper() = default;

void KtSubClassButtonsHelper::subclass(QWidget* widget)
{
    if (!widget)
        return;
    for (QPushButton* button : widget->findChildren<QPushButton*>())
        d->filters.push_back(std::make_unique<KtPushButtonFilter>(button));
}
