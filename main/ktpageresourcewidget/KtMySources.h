#pragma once
// The Personal tab of the resource panel: the teacher's own resource folders. Only its connection
// surface and the list of files in use are here yet; the tab itself comes with the personal
// resources.

#include <QString>
#include <QStringList>
#include <QWidget>

class IApplication;
class QListWidgetItem;
class QTreeWidgetItem;

class KtMySources : public QWidget
{
    Q_OBJECT

public:
    explicit KtMySources(IApplication* app, QWidget* parent = nullptr);

    // Called each time the panel hides.
    void resetHistory();
    // Lists the current folder again (after the camera program saved into it).
    void refreshCurrentFolder();
    // A file of the personal store that is on the board now (it may not be deleted); the list
    // only grows.
    void addMySourcesPath(const QString& filePath);
    QStringList mySourcesPaths() const { return m_usedPaths; }

public slots:
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onTreeWidgetItemClicked(QTreeWidgetItem* item, int cloun);
    void onTreeWidgetItemPressed(QTreeWidgetItem* item, int cloun);
    void onTreeWidgetScrollbarchange(int value);
    void onPreBtnClicked();
    void onNextBtnClicked();
    void onFindBtnClicked();
    void onAddFileClicked();
    void onLineEditChanged(QString text);
    void onCreateFolder(QString name);
    void onRenameFolder(QString name);
    void on_allSelectBtn_slot();
    void on_delFileBtn_slot();
    void on_Addfolder_slot();
    void on_NewResources_slot();
    void on_Delete_slot();
    void on_Rename_slot();

private:
    IApplication* m_pApp;
    QStringList m_usedPaths;
};
