#include "ktpageresourcewidget/KtMySources.h"

#include "core/SprelProNotBuiltYet.h"

KtMySources::KtMySources(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
}

void KtMySources::resetHistory()
{
    logNotBuiltYet("KtMySources::resetHistory");
}

void KtMySources::refreshCurrentFolder()
{
    logNotBuiltYet("KtMySources::refreshCurrentFolder");
}

void KtMySources::addMySourcesPath(const QString& filePath)
{
    m_usedPaths.append(filePath);
}

void KtMySources::onListItemDoubleClicked(QListWidgetItem*)
{
    logNotBuiltYet("KtMySources::onListItemDoubleClicked");
}

void KtMySources::onTreeWidgetItemClicked(QTreeWidgetItem*, int)
{
    logNotBuiltYet("KtMySources::onTreeWidgetItemClicked");
}

void KtMySources::onTreeWidgetItemPressed(QTreeWidgetItem*, int)
{
    logNotBuiltYet("KtMySources::onTreeWidgetItemPressed");
}

void KtMySources::onTreeWidgetScrollbarchange(int)
{
    logNotBuiltYet("KtMySources::onTreeWidgetScrollbarchange");
}

void KtMySources::onPreBtnClicked()
{
    logNotBuiltYet("KtMySources::onPreBtnClicked");
}

void KtMySources::onNextBtnClicked()
{
    logNotBuiltYet("KtMySources::onNextBtnClicked");
}

void KtMySources::onFindBtnClicked()
{
    logNotBuiltYet("KtMySources::onFindBtnClicked");
}

void KtMySources::onAddFileClicked()
{
    logNotBuiltYet("KtMySources::onAddFileClicked");
}

void KtMySources::onLineEditChanged(QString)
{
    logNotBuiltYet("KtMySources::onLineEditChanged");
}

void KtMySources::onCreateFolder(QString)
{
    logNotBuiltYet("KtMySources::onCreateFolder");
}

void KtMySources::onRenameFolder(QString)
{
    logNotBuiltYet("KtMySources::onRenameFolder");
}

void KtMySources::on_allSelectBtn_slot()
{
    logNotBuiltYet("KtMySources::on_allSelectBtn_slot");
}

void KtMySources::on_delFileBtn_slot()
{
    logNotBuiltYet("KtMySources::on_delFileBtn_slot");
}

void KtMySources::on_Addfolder_slot()
{
    logNotBuiltYet("KtMySources::on_Addfolder_slot");
}

void KtMySources::on_NewResources_slot()
{
    logNotBuiltYet("KtMySources::on_NewResources_slot");
}

void KtMySources::on_Delete_slot()
{
    logNotBuiltYet("KtMySources::on_Delete_slot");
}

void KtMySources::on_Rename_slot()
{
    logNotBuiltYet("KtMySources::on_Rename_slot");
}
