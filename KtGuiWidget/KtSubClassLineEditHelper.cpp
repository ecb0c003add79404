/*
 * Looks up the library's edits below a widget when subclass is called and holds a keyboard filter
 * for each until the helper goes. The widget itself is not among those searched.
 */
#include "KtSubClassLineEditHelper.h"

#include "KtGuiFunctions.h"
#include "KtLineEdit.h"
#include "KtLineEditFilter.h"
#include "KtTextEdit.h"
#include "KtTextEditFilter.h"

#include <QPointer>

#include <vector>

struct KtSubClassLineEditHelper::Private
{
    // Line-edit filters go before text-edit filters, as they were made.
    std::vector<std::unique_ptr<KtLineEditFilter>> lineEditFilters;
    std::vector<std::unique_ptr<KtTextEditFilter>> textEditFilters;
    // Becomes null when the widget is destroyed first, and subclass() then does nothing.
    QPointer<QWidget> widget;
};

KtSubClassLineEditHelper::KtSubClassLineEditHelper(QWidget* widget)
    : d(std::make_unique<Private>())
{
    d->widget = widget;
}

KtSubClassLineEditHelper::~KtSubClassLineEditHelper()
{
    // Cleared by hand because members are destroyed in reverse order, which would take the
    // text-edit filters first.
    d->lineEditFilters.clear();
    d->textEditFilters.clear();
    closeTabTip();
}

void KtSubClassLineEditHelper::subclass()
{
    subclass(d->widget);
}

void KtSubClassLineEditHelper::subclass(QWidget* widget)
{
    if (!widget)
        return;
    for (KtLineEdit* edit : widget->findChildren<KtLineEdit*>())
        d->lineEditFilters.push_back(std::make_unique<KtLineEditFilter>(edit));
    for (KtTextEdit* edit : widget->findChildren<KtTextEdit*>())
        d->textEditFilters.push_back(std::make_unique<KtTextEditFilter>(edit));
}

void KtSubClassLineEditHelper::closeKeyBoard()
{
    closeTabTip();
}
