#pragma once
// The Search tab of the resource panel: a keyword search over the personal store ("My Resource":
// the files under "MyResources" in the data location, its sub-folders and shortcuts included) and
// the installed library ("Local Resource": the index of the Local's tab), limited to the types
// ticked in five boxes and to the source chosen in the box under the keyword ("All" lists the
// personal results first). The search runs again on every change of the keyword, of the source
// and of a type box; unticking every box leaves the list as it is. A double click puts a result on
// the page or plays a film; the list itself drags its results. The side panel builds the tab
// without parent and keeps it. GUI thread only.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>

class IApplication;
class KtCheckBox;
class KtLineEdit;
class KtResourceThumbnails;
class KtSourceCombox;
class KtSourcesListWidget;
class QListWidgetItem;
class QToolButton;

class KtAdvancedSearch : public QWidget
{
    Q_OBJECT

public:
    // The sources by their row in the source box.
    enum Source { AllSources = 0, LocalSource = 1, PersonalSource = 2 };
    // Folders deeper than this below the personal store are not searched.
    static constexpr int kMaxFolderDepth = 32;

    explicit KtAdvancedSearch(IApplication* app, QWidget* parent = nullptr);

    // The files below dir whose names match nameFilters (any case), depth first in name order
    // (ignoring case), appended to out as absolute paths. Hidden entries and links to folders are
    // not entered; links to files are found. False when folders below kMaxFolderDepth levels were
    // left out (logged).
    static bool collectFiles(QDir dir, QStringList& out, const QStringList& nameFilters, int depth = 0);

    KtLineEdit* keywordEdit() const { return m_lineEdit; }
    QToolButton* findButton() const { return m_findBtn; }
    KtSourceCombox* sourceBox() const { return m_sourceCombox; }
    // In the order Image, Music, Moive, Flash, Application.
    QList<KtCheckBox*> typeBoxes() const;
    KtSourcesListWidget* resultList() const { return m_listWidget; }

public slots:
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onSwitchItem_Slot();

private:
    void initView();
    void searchMyResource(int& row, const QString& keyword, const QStringList& patterns);
    void searchLocalResource(int& row, const QString& keyword, const QString& types);
    // picture: the result's own thumbnail, or null for one chosen by its suffix.
    void addResultItem(int row, const QString& suffix, const QString& name, const QStringList& fields,
                       const QString& path, const QPixmap* picture);
    void clearResults();

    IApplication* m_app;
    KtLineEdit* m_lineEdit = nullptr;
    QToolButton* m_findBtn = nullptr;
    KtSourceCombox* m_sourceCombox = nullptr;
    KtCheckBox* m_imageCheck = nullptr;
    KtCheckBox* m_musicCheck = nullptr;
    KtCheckBox* m_movieCheck = nullptr;
    KtCheckBox* m_flashCheck = nullptr;
    KtCheckBox* m_applicationCheck = nullptr;
    KtSourcesListWidget* m_listWidget = nullptr;
    KtResourceThumbnails* m_thumbnails = nullptr;
};
