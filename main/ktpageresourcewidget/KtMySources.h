#pragma once
// The Personal tab of the resource panel: the teacher's own resource store, the folders and files
// under "MyResources" in the data location, with the two system folders "My Resource" and
// "Camera" that always exist and can be neither renamed nor deleted. A folder tree on the left;
// the chosen folder's files as thumbnails on the right, filtered by a keyword, selected and
// deleted (files in use on the board are kept), put on the page by a double click or dragged by
// the list itself. Back and forward step through the folders visited. A right press on a folder
// offers "Add folder", "New Resources" (files copied in), "Delete" and "Rename"; the button under
// the tree adds a top-level folder. The store has no index: the disk is the whole state; the tree
// is read when the tab is built and then changed item by item, a folder's files are read each time
// it is shown. A shortcut "<name>.lnk" is listed as the file it points to.
//
// The side panel builds the tab without parent and keeps it. Every dialog of the tab hides the
// tool programs' windows while it is up, and every message box runs with the program's modal
// dialog flag set. GUI thread only.

#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtTreeScrollRestore.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CCustomStyle;
class IApplication;
class KtLineEdit;
class KtResourceThumbnails;
class KtSourcesListWidget;
class KtSourcesMsgBox;
class KtTreeWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;
class QTreeWidgetItem;

class KtMySources : public QWidget
{
    Q_OBJECT

public:
    explicit KtMySources(IApplication* app, QWidget* parent = nullptr);
    ~KtMySources() override;

    // One history entry again: the current folder (possibly none). The list stays as it is.
    void resetHistory();
    // Lists the current folder again, without the keyword; nothing without a current folder.
    void refreshCurrentFolder();
    // A file of the personal store that is on the board now: it is not deleted while the program
    // runs. The list only grows.
    void addMySourcesPath(const QString& filePath);
    QStringList mySourcesPaths() const { return m_usedPaths; }

    // "MyResources/" in the data location, with its trailing "/".
    static QString rootFolder();

    QString currentFolderPath() const { return m_currentFolderPath; }
    const KtResourceHistory& history() const { return m_history; }
    KtTreeWidget* folderTree() const { return m_folderTree; }
    KtSourcesListWidget* fileList() const { return m_fileList; }
    QToolButton* backButton() const { return m_backButton; }
    QToolButton* forwardButton() const { return m_forwardButton; }
    KtLineEdit* keywordEdit() const { return m_keywordEdit; }
    QToolButton* searchButton() const { return m_searchButton; }
    QToolButton* addButton() const { return m_addButton; }
    QToolButton* selectAllButton() const { return m_selectAllButton; }
    QToolButton* deleteFilesButton() const { return m_deleteFilesButton; }
    KtSourcesMsgBox* newFolderBox() const { return m_newFolderBox.get(); }
    KtSourcesMsgBox* renameFolderBox() const { return m_renameFolderBox.get(); }
    QMenu* folderMenu() const { return m_folderMenu.get(); }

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

protected:
    void resizeEvent(QResizeEvent* event) override;

    // The dialogs, which tests answer: a name dialog's modal run, a message box (the answer is
    // the QMessageBox code of the button chosen) and the files chosen for "New Resources".
    virtual void runNameBox(KtSourcesMsgBox* box);
    virtual int runMessageBox(const QString& text, const QString& title, int buttons);
    virtual QStringList chooseFilesToAdd();

private:
    // What one file of a folder shows and stands for.
    struct FileEntry
    {
        QString suffix;      // the kind that chooses the picture and the action
        QString name;        // shown
        QStringList fields;  // the descriptor's fields before the tab's tag
        QString path;        // the file the item stands for (a shortcut's target)
        QString folderFile;  // the file that lies in the folder (what a deletion removes)
    };

    void initUi();
    void initFolderManagement();
    void loadFolderTree();
    QTreeWidgetItem* addTopFolder(const QString& name, const QString& path, bool withItem);
    void loadSubFolders(const QString& path, QTreeWidgetItem* parentItem);
    static QTreeWidgetItem* newFolderItem(const QString& name, const QString& path);
    static FileEntry fileEntry(const QFileInfo& file);
    void addFileItem(int row, const FileEntry& entry);
    // The folder's files, only those whose name holds the keyword when it is not empty.
    void listFolder(const QString& path, const QString& keyword = QString());
    void clearList();
    void openFolderItem(QTreeWidgetItem* item);
    void showFolder(const QString& path);
    // Shows the history's current entry after a step back or forward.
    void showHistoryEntry();
    // True when the entry is gone from the disk afterwards. Files in use stay (m_allDeleted turns
    // false); other entries that stay set m_deleteFailed. A symbolic link is removed itself.
    bool removeEntry(const QFileInfo& entry);
    bool isSystemFolder(const QTreeWidgetItem* item) const;
    void showFolderMenu(QTreeWidgetItem* item, int column);
    bool createFolder(const QString& name, const QString& path, QTreeWidgetItem* parentItem);
    // A message box with the modal-dialog flag set and the tools hidden.
    int message(const QString& text, const QString& title, int buttons);

    // Hides the tool programs' windows for its life; nested ones change nothing.
    class ToolsHidden
    {
    public:
        explicit ToolsHidden(KtMySources& tab);
        ~ToolsHidden();
        ToolsHidden(const ToolsHidden&) = delete;
        ToolsHidden& operator=(const ToolsHidden&) = delete;

    private:
        KtMySources& m_tab;
    };

    IApplication* m_app;
    KtTreeWidget* m_folderTree = nullptr;
    KtSourcesListWidget* m_fileList = nullptr;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    KtLineEdit* m_keywordEdit = nullptr;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_addButton = nullptr;
    QWidget* m_addBar = nullptr;
    QToolButton* m_selectAllButton = nullptr;
    QToolButton* m_deleteFilesButton = nullptr;
    QWidget* m_fileBar = nullptr;
    // Windows of their own, without parent.
    std::unique_ptr<KtSourcesMsgBox> m_newFolderBox;
    std::unique_ptr<KtSourcesMsgBox> m_renameFolderBox;
    QString m_systemFolder1;
    QString m_systemFolder2;
    QString m_fileFilter;
    QString m_currentFolderPath;
    // Keys: folder paths, for the folder and for its tree item (none for the first entry).
    KtResourceHistory m_history;
    std::unique_ptr<CCustomStyle> m_menuStyle;
    std::unique_ptr<QMenu> m_folderMenu;
    bool m_subFolderRequested = false;
    bool m_allSelected = false;
    KtTreeScrollRestore m_scroll;
    bool m_allDeleted = true;
    bool m_deleteFailed = false;
    QStringList m_usedPaths;
    KtResourceThumbnails* m_thumbnails = nullptr;
    int m_toolsHidden = 0;
};
