#pragma once
// The Subject tab of the resource panel: the online subject library. The teacher picks an
// edition, a subject and a grade, opens chapters in the tree and sees a chapter's files in the
// icon list, narrowed by a keyword; a double click downloads a file and puts it on the page (or
// plays or opens it), and a file dragged onto the board lands at the drop position. The tab talks
// to the server only through its client (KtJsonAnalysis); each file is a KtSubjectSourcesItem.
// Thumbnails arrive while the list is shown: an item shows the placeholder picture until its own
// comes, and a thumbnail for a list that has been refilled since is dropped.
//
// The panel builds the tab (with no parent) whether or not its button shows; it asks for the
// first edition's catalogue as it is built. GUI thread only.

#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktpageresourcewidget/KtTreeScrollRestore.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

class IApplication;
class KtComboBox;
class KtJsonAnalysis;
class KtLineEdit;
class KtSourcesListWidget;
class KtSubjectSourcesItem;
class KtTreeWidget;
class QLabel;
class QListWidgetItem;
class QToolButton;
class QTreeWidgetItem;

class KtSubjectResources : public QWidget
{
    Q_OBJECT

public:
    // The catalogue's containers under the names its slot has always taken.
    template <typename K, typename V>
    using map = std::map<K, V>;

    // The editions in combo order: the publishers' names (not translated) and their numbers.
    struct Edition
    {
        const char* name; // UTF-8
        int number;
    };
    static const QList<Edition>& editions();

    explicit KtSubjectResources(IApplication* app, QWidget* parent = nullptr);
    ~KtSubjectResources() override;

    // Downloads the list's current item and puts it on the board at boardPosition (scene
    // coordinates of the main board) once it has arrived; nothing without a current item.
    void downloadCurrentAt(const QPoint& boardPosition);

    int editionNumber() const { return m_edition; }
    KtJsonAnalysis* client() const { return m_client.get(); }
    KtLineEdit* keywordBox() const { return m_keywordBox; }
    QToolButton* findButton() const { return m_findButton; }
    KtComboBox* editionBox() const { return m_editionBox; }
    KtComboBox* subjectBox() const { return m_subjectBox; }
    KtComboBox* gradeBox() const { return m_gradeBox; }
    KtTreeWidget* chapterTree() const { return m_tree; }
    KtSourcesListWidget* fileList() const { return m_list; }
    // The sentence shown while no library server is set.
    QLabel* unavailableNotice() const { return m_unavailable; }
    KtSubjectSourcesItem* itemWidget(int row) const;

public slots:
    void onNextBtnClicked();
    void onPreBtnClicked();
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    void onTreeWidgetScrollbarchange(int value);
    void onTreeWidgetItemClicked(QTreeWidgetItem* item, int column);
    void onListWidgetitemDoubleClicked(QListWidgetItem* item);
    void on_versionBox_Changed(QString text);
    void on_subjectBox_Changed(QString text);
    void on_gradeBox_Changed(QString text);
    void on_JsonInfo_slot(bool ok, map<QString, QStringList> subjects, map<QString, QList<S_jsonInfo>> children);
    void on_sourcesInfo_slot(bool ok, QList<QStringList> rows);
    // A thumbnail of the list numbered listNumber has been fetched (or not).
    void on_thumbnail_slot(int listNumber, QString fileName, bool saved);

private:
    void initView();
    void fillSourceList(const QList<QStringList>& rows, const QString& keyword);
    QPixmap listPicture(const QStringList& row);

    IApplication* m_pApp;
    KtLineEdit* m_keywordBox = nullptr;
    QToolButton* m_findButton = nullptr;
    KtComboBox* m_editionBox = nullptr;
    KtComboBox* m_subjectBox = nullptr;
    KtComboBox* m_gradeBox = nullptr;
    KtTreeWidget* m_tree = nullptr;
    KtSourcesListWidget* m_list = nullptr;
    QLabel* m_unavailable = nullptr;
    std::unique_ptr<KtJsonAnalysis> m_client;
    KtTreeScrollRestore m_scroll;
    KtLibraryProtocol::SubjectMap m_subjects;
    KtLibraryProtocol::ChildMap m_children;
    QList<QStringList> m_rows;
    int m_edition = 14;
    // Counts the fills of the list: thumbnails are asked for, and taken, by it.
    int m_listNumber = 0;
    QString m_catalogueTemplate;
    QString m_fileListTemplate;
};
