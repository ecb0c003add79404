#include "ktpageresourcewidget/KtMyComputer.h"

#include "core/SprelProNotBuiltYet.h"

KtMyComputer::KtMyComputer(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
}

void KtMyComputer::resetHistory()
{
    logNotBuiltYet("KtMyComputer::resetHistory");
}

void KtMyComputer::onListItemDoubleClicked(QListWidgetItem*)
{
    logNotBuiltYet("KtMyComputer::onListItemDoubleClicked");
}

void KtMyComputer::onTreeWidgetItemClicked(QTreeWidgetItem*, int)
{
    logNotBuiltYet("KtMyComputer::onTreeWidgetItemClicked");
}

void KtMyComputer::onTreeWidgetScrollbarchange(int)
{
    logNotBuiltYet("KtMyComputer::onTreeWidgetScrollbarchange");
}

void KtMyComputer::onPreBtnClicked()
{
    logNotBuiltYet("KtMyComputer::onPreBtnClicked");
}

void KtMyComputer::onNextBtnClicked()
{
    logNotBuiltYet("KtMyComputer::onNextBtnClicked");
}

void KtMyComputer::onFindBtnClicked()
{
    logNotBuiltYet("KtMyComputer::onFindBtnClicked");
}

void KtMyComputer::onLineEditChanged(QString)
{
    logNotBuiltYet("KtMyComputer::onLineEditChanged");
}

void KtMyComputer::on_connectionChangedUSB_slot(bool, QString)
{
    logNotBuiltYet("KtMyComputer::on_connectionChangedUSB_slot");
}
