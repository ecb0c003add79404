#pragma once
// The Local's tab of the resource panel: the resource library installed with the program. A tree of
// the categories of the library's category index, the icon list of the category last chosen, back
// and forward through the categories visited, and a keyword search over every entry by name. A
// double click puts a picture, animated picture, Flash movie, sound or one of the three web
// activities on the current page, or plays a film in the media player; category "6" offers files
// from disk instead of index entries. Items are dragged onto the board by the list itself.
//
// The index files ("Data/Resource/" in the program folder, one pair per language) are read once,
// while the tab builds itself; a missing or damaged file leaves the tree or the lists empty (and a
// log line). The side panel builds the tab with no parent and keeps it. GUI thread only.

#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtTreeScrollRestore.h"
#include "ktpageresourcewidget/LocalResourceInfo.h"

#include <QMap>
#include <QStringList>
#include <QVector>
#include <QWidget>

class IApplication;
class KtLineEdit;
class KtSourcesListWidget;
class KtToolButton;
class KtTreeWidget;
class QDomElement;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class QTreeWidgetItem;

class KtLocalResources : public QWidget
{
    Q_OBJECT

public:
    // The category shown at start and after a reset; the one that offers files from disk.
    static constexpr char kFirstCategory[] = "1";
    static constexpr char kDiskCategory[] = "6";

    explicit KtLocalResources(IApplication* app, QWidget* parent = nullptr);
    ~KtLocalResources() override;

    // One history entry again: category "1" on the application category's tree item. The list
    // and the tree's selection stay.
    void resetHistory();
    // Fills the list with the entries of a category (nothing changes for a category the index
    // does not know), or with the files when there are any; icons width x height.
    void showResources(QListWidget* list, const QString& categoryId, int width, int height, const QStringList& files);

    // The index, read by the constructor.
    void readCategoryIndex(const QString& path);
    void addCategoryItems(const QDomElement& element, QTreeWidgetItem* parent);
    void readResourceIndex(const QString& path, QMap<QString, QVector<LocalResourceInfo>>& categoryResources);
    // Appends to results, in name order, the entries whose name holds the keyword (any case),
    // whose thumbnail is a file and whose type occurs in types (case-sensitive).
    void searchResources(const QString& keyword, const QString& types, QVector<LocalResourceInfo>* results) const;

    QString currentCategoryId() const { return m_history.current().key; }
    const KtResourceHistory& history() const { return m_history; }
    KtSourcesListWidget* resourceList() const { return m_list; }
    KtTreeWidget* categoryTree() const { return m_tree; }
    QToolButton* backButton() const { return m_backButton; }
    QToolButton* forwardButton() const { return m_forwardButton; }
    KtLineEdit* keywordBox() const { return m_keywordBox; }
    KtToolButton* searchButton() const { return m_searchButton; }
    QTreeWidgetItem* applicationCategoryItem() const;

public slots:
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onTreeWidgetItemClicked(QTreeWidgetItem* item, int cloun);
    void onTreeWidgetScrollbarchange(int value);
    void onPreBtnClicked();
    void onNextBtnClicked();
    void onFindBtnClicked();
    void onLineEditChanged(QString text);

protected:
    // The files the teacher picks for category "6" ("" entries none); a file dialog.
    virtual QStringList chooseFilesFromDisk();

private:
    void initView();
    void readIndexFiles();
    // Shows the category of the history's current position and makes its item current.
    void showHistoryEntry();
    QListWidgetItem* newItem(const QIcon& icon, const QString& type, const QString& name, const QString& path,
                             int width, int height) const;
    void insertWebActivity(const QString& name);

    IApplication* m_pApp;
    KtSourcesListWidget* m_list = nullptr;
    KtTreeWidget* m_tree = nullptr;
    QMap<QString, QVector<LocalResourceInfo>> m_categoryResources;
    QMap<QString, LocalResourceInfo> m_resourcesByName;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    KtLineEdit* m_keywordBox = nullptr;
    KtToolButton* m_searchButton = nullptr;
    KtResourceHistory m_history;
    KtTreeScrollRestore m_scroll;
    // The id of the category of type "Type_Application", "" while the index has none.
    QString m_applicationCategoryId;
};
