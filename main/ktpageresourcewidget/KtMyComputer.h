#pragma once
// The Computer tab of the resource panel: the desktop folder and the drives of the computer (the
// system drive "/" first, then every mounted volume) in a folder tree, the listable files of the
// folder clicked as thumbnails, a keyword filter over them, and back and forward through the
// folders visited. A double click opens a document with the desktop's program, plays a film in the
// media player, or puts a sound, Flash movie, animated picture or picture on the current page;
// the list itself drags items onto the board. A volume mounted while the program runs gets a tree
// entry of its own, which goes when it is unmounted.
//
// Listing a folder decodes its pictures at once; a video's first frame is extracted on a worker
// thread and shown when it arrives, unless the list has been filled anew meanwhile, so that no
// listing ever runs inside another. The history keeps paths, never tree entries: a step makes
// current the entry of its path that the tree still has, or none. The side panel builds the tab
// with no parent and keeps it. GUI thread only.

#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtTreeScrollRestore.h"

#include <QFileIconProvider>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class IApplication;
class KtDetectUSBCameraDevChangeWidget;
class KtLineEdit;
class KtSourcesListWidget;
class KtToolButton;
class KtTreeWidget;
class QFileInfo;
class QIcon;
class QListWidgetItem;
class QToolButton;
class QTreeWidgetItem;

class KtMyComputer : public QWidget
{
    Q_OBJECT

public:
    explicit KtMyComputer(IApplication* app, QWidget* parent = nullptr);
    ~KtMyComputer() override;

    // Called by the constructor and each time the panel hides: one history entry again, the
    // folder shown now, with no tree entry. The tree, the list and the keyword stay.
    void resetHistory();

    // The drives: "/" first, then the mount points of the mounted volumes.
    static void listDrives(QStringList& out);
    // Whether the volume at that mount point is on the USB bus (its tree picture).
    static bool isUsbDrive(const QString& root);

    QString currentPath() const { return m_currentPath; }
    const KtResourceHistory& history() const { return m_history; }
    KtSourcesListWidget* resourceList() const { return m_list; }
    KtTreeWidget* folderTree() const { return m_tree; }
    QToolButton* backButton() const { return m_head.backButton; }
    QToolButton* forwardButton() const { return m_head.forwardButton; }
    KtLineEdit* keywordBox() const { return m_head.keywordBox; }
    KtToolButton* searchButton() const { return m_head.searchButton; }
    // First frames asked for and not yet answered.
    int pendingThumbnails() const { return m_pendingThumbnails; }
    // Pictures listed whose thumbnails are still to be decoded: those of the first screenful are
    // decoded with the listing, the others a few at a time while the loop is free, those in view
    // first.
    int pendingPictures() const { return int(m_pictures.size()); }

public slots:
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onTreeWidgetItemClicked(QTreeWidgetItem* item, int cloun);
    void onTreeWidgetScrollbarchange(int value);
    void onPreBtnClicked();
    void onNextBtnClicked();
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    // A volume was mounted (a new tree entry at the end) or unmounted (its entry goes, when the
    // tree has exactly one entry of that name).
    void on_connectionChangedUSB_slot(bool connected, QString name);

private:
    void initView();
    void initDriveTree();
    // Shows the folder unless it is shown already; a folder gone meanwhile keeps the list.
    void showFolder(const QString& path);
    void showHistoryEntry();
    // Clears the list and fills it with the folder's listable entries whose names hold the
    // keyword (all of them for none), in the folder's order.
    void listFolder(const QString& path, const QString& keyword);
    void clearList();
    // The item of a file or folder; a picture's thumbnail comes later (decodePictures), a film's
    // first frame when it has been extracted, anything else shows typePicture.
    void addFileItem(int row, const QFileInfo& file, const QPixmap& typePicture);
    // The desktop's picture of the entry's type at the thumbnail's size.
    QPixmap typeThumbnail(const QFileInfo& entry);
    void addSubfolders(QTreeWidgetItem* item);
    QTreeWidgetItem* addDriveItem(const QString& root, const QString& picture, const QSize& pictureSize);
    void showVideoIcon(quint64 listing, const QString& videoPath, const QString& picture);
    // Decodes the thumbnails of the pictures waiting, those in view first, for about budgetMs
    // (at least one); the timer comes back for the rest.
    void decodePictures(int budgetMs);
    void showPicture(QListWidgetItem* item);
    // How many items a screenful of the list shows.
    int screenful() const;
    void openDocument(const QString& path);

    IApplication* m_pApp;
    KtTreeWidget* m_tree = nullptr;
    KtSourcesListWidget* m_list = nullptr;
    // The step buttons and the keyword box with its search button.
    KtResourceTabHead m_head;
    QStringList m_fileFilters;
    QStringList m_imageSuffixes;
    QStringList m_videoSuffixes;
    QString m_currentPath;
    KtResourceHistory m_history;
    KtTreeScrollRestore m_scroll;
    std::unique_ptr<KtDetectUSBCameraDevChangeWidget> m_usbWatcher;
    QFileIconProvider m_iconProvider;
    // Counts the fillings of the list: a first frame for an earlier one is not shown.
    quint64 m_listing = 0;
    int m_pendingThumbnails = 0;
    // The listed pictures without their thumbnails yet, in the list's order.
    QList<QListWidgetItem*> m_pictures;
    QTimer m_pictureTimer;
    // What a film shows until its first frame comes.
    QPixmap m_filmPicture;
    // The type pictures asked for so far, by suffix ("/" for a folder).
    QHash<QString, QPixmap> m_typeThumbnails;
};
