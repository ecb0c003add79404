#pragma once
// The Search tab of the resource panel: a keyword search over the personal store ("My Resource":
// the files under "MyResources" in the data location, its sub-folders and shortcuts included) and
// the installed library ("Local Resource": the index of the Local's tab), limited to the types
// ticked in five boxes and to the source chosen in the box under the keyword ("All" lists the
// personal results first). The search runs again on every change of the keyword, of the source
// and of a type box; unticking every box leaves the list as it is. A double click puts a result on
// the page or plays a film; the list itself drags its results. The side panel builds the tab
// without parent and keeps it. GUI thread only.

#include "ktpageresourcewidget/KtPersonalStoreIndex.h"

#include <QDir>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>
#include <QWidget>

class KtLocalResources;
class IApplication;
class KtCheckBox;
class KtLineEdit;
class KtResourceThumbnails;
class KtSourceCombox;
class KtSourcesListWidget;
class QListWidgetItem;
class QTimer;
class QToolButton;

class KtAdvancedSearch : public QWidget
{
    Q_OBJECT

public:
    // The sources by their row in the source box.
    enum Source { AllSources = 0, LocalSource = 1, PersonalSource = 2 };
    // Folders deeper than this below the personal store are not searched.
    static constexpr int kMaxFolderDepth = KtPersonalStoreIndex::kMaxFolderDepth;

    explicit KtAdvancedSearch(IApplication* app, QWidget* parent = nullptr);
    // Waits for a walk of the store that is still running.
    ~KtAdvancedSearch() override;

    // The Local tab whose installed library "Local Resource" searches; none: no library results.
    void setLocalTab(KtLocalResources* local);

    // The files below dir whose names match nameFilters (any case), depth first in name order
    // (ignoring case), appended to out as absolute paths. Hidden entries and links to folders are
    // not entered; links to files are found. False when folders below kMaxFolderDepth levels were
    // left out (logged).
    static bool collectFiles(const QDir& dir, QStringList& out, const QStringList& nameFilters);

    KtLineEdit* keywordEdit() const { return m_lineEdit; }
    QToolButton* findButton() const { return m_findBtn; }
    KtSourceCombox* sourceBox() const { return m_sourceCombox; }
    // In the order Image, Music, Moive, Flash, Application.
    QList<KtCheckBox*> typeBoxes() const;
    KtSourcesListWidget* resultList() const { return m_listWidget; }
    // True while results of the last search are still to be added to the list.
    bool isFilling() const { return m_filled < m_results.size(); }
    // True while the store is walked on the worker.
    bool isWalking() const { return m_walking; }

public slots:
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onSwitchItem_Slot();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Result
    {
        QString suffix;  // the descriptor's fields: suffix, fieldName, path
        QString name;
        QString fieldName;
        QString path;
        QString ownPicture;  // the library's thumbnail file; "": a picture chosen by the suffix
    };

    void initView();
    void searchMyResource(QVector<Result>& results, const QString& keyword, const QStringList& patterns);
    void searchLocalResource(QVector<Result>& results, const QString& keyword, const QString& types);
    void clearResults();
    // Starts the fill: the first screenful now, the rest from the event loop.
    void showResults(QVector<Result> results);
    // Adds up to count results; their pictures now (the first screenful) or when painted.
    void addResults(int count, bool withPictures);
    void continueFill();
    int firstScreenful() const;
    // The picture or the video frame request that the item still waits for.
    void completePicture(QListWidgetItem* item);
    void completePaintedPictures();
    // The store's walk on the worker, unless one runs; its answer is taken when no search has
    // brought the store up to date since it began.
    void refreshStoreInBackground();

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

    QVector<Result> m_results;
    int m_filled = 0;
    QTimer* m_fillTimer = nullptr;
    // Items painted while still waiting for their pictures, made from the event loop.
    QList<QPersistentModelIndex> m_paintedPending;
    QTimer* m_pictureTimer = nullptr;

    KtPersonalStoreIndex m_store;
    int m_storeGeneration = 0;
    bool m_walking = false;
    // Last: destroyed (waiting for its walk) before the members the walk's answer touches.
    QThreadPool m_walker;
    QPointer<KtLocalResources> m_localTab;
};
