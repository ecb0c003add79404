#include "ktpageresourcewidget/KtAdvancedSearch.h"

#include "core/SprelProNotBuiltYet.h"

KtAdvancedSearch::KtAdvancedSearch(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
}

void KtAdvancedSearch::onFindBtnClicked()
{
    logNotBuiltYet("KtAdvancedSearch::onFindBtnClicked");
}

void KtAdvancedSearch::onLineEditChanged(QString)
{
    logNotBuiltYet("KtAdvancedSearch::onLineEditChanged");
}

void KtAdvancedSearch::onListItemDoubleClicked(QListWidgetItem*)
{
    logNotBuiltYet("KtAdvancedSearch::onListItemDoubleClicked");
}

void KtAdvancedSearch::onSwitchItem_Slot()
{
    logNotBuiltYet("KtAdvancedSearch::onSwitchItem_Slot");
}
