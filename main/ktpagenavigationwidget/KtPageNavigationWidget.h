#pragma once
// The "Page" side panel: the page tree with the pages of the open lesson, flat or under groups,
// the group tools ("New Group", "Clear" and its deletion mode), "Preview" and "Play". It switches
// the board to the page that becomes current in the tree, writes every page and group edit of the
// tree to Board.xml through the file service and records it as one undo step on the main board.
// The undo steps call the replay operations below, which change the rows with the replaying flags
// set, so that no further step is recorded. The lesson's order, groups and notes are owned by its
// lesson model (lesson()); every edit and replay changes the model with the rows, and the order
// the navigator reports and writes is the model's. The main window creates one and reaches it through
// MainWindow::getPageNavigationWidget; the subsystems below it reach it as the application's
// pages (IPages). GUI thread only.
//
// Edits: KtPageNavigationWidgetEdits.cpp; replays: KtPageNavigationWidgetReplay.cpp.

#include "core/IPages.h"
#include "ktpagenavigationwidget/KtPageRecords.h"
#include "widget/KtListBaseWidget.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QStringList>

#include <memory>

class Board;
class IAction;
class FileService;
class IApplication;
class KtCheckBox;
class KtLessonModel;
class KtMissingPagePictures;
class KtPageResidency;
class KtPageViewWidget;
class KtSvgTextButtonWidget;
class KtThumnailTreeWidget;
class KtToolButton;
class QGraphicsView;
class QTreeWidgetItem;
class SlideService;

// The kind of Board.xml write of a page (spelled so).
namespace CHANGE_BOARD_CONTERNT {
enum ENUM { CREATE_FILE = 0, ADD_PAGE = 1, ADD_GROUP_WITH_PAGE = 2 };
}

class KtPageNavigationWidget : public KtListBaseWidget, public IPages
{
    Q_OBJECT

public:
    KtPageNavigationWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtPageNavigationWidget() override;

    // The application's pages, which are a navigator of this class; null without an application or
    // before the main window has made its navigator.
    static KtPageNavigationWidget* ofApplication(IApplication* app);

    KtThumnailTreeWidget* tree() const { return m_pTree; }
    // The open lesson's pages, groups and notes; lives as long as the navigator.
    KtLessonModel* lesson() const { return m_pLesson; }
    // The first difference between the panel's rows and the lesson model, "" when they agree.
    QString panelDifference() const;

    // The slide ids of all pages in tree order, group by group, each followed by ";" ("" without
    // pages).
    QString getAllPageIds() const override;
    // "" out of range.
    QString getPageId(int index) const override;
    // 0-based; -1 before any page is current.
    int currentPageIndex() const override { return m_nCurrentPage - 1; }
    int pageCount() const override;
    // Makes the page at that 0-based document position current; nothing out of range.
    void setCurrentPage(int index) override;

    // A page after the current one (the tree keeps the 99-page limit); closes the deletion mode
    // first. SNAPSHOT_PAGE takes the screen under the cursor as its background once the main
    // window has left the screen.
    void addPage(TYPE_PAGE::ENUM type) override;
    void deleteCurrentPage() override;
    // A new document: one page in the default page colour; Board.xml is created, no undo step.
    virtual void addDefaultPage();

    // Document opening and rebuilding; none of these records an undo step.
    void setGrouped(bool grouped);
    bool isGrouped() const { return m_bGrouped; }
    QTreeWidgetItem* insertGroup(int index, QString groupId, QString groupName);
    QTreeWidgetItem* createFirstGroup(QString groupId, QString groupName);
    void clearPages();
    void insertPageItem(QTreeWidgetItem* group, int index, QPixmap thumbnail, QString slideId, QString note);
    void insertPageItemAndSave(QTreeWidgetItem* group, int index, QPixmap thumbnail, QString slideId, QString note);

    // Renders the current page's thumbnail again and clears its changed flag.
    void refreshCurrentThumbnail() override;
    virtual bool isPageViewVisible() const;
    KtPageViewWidget* pageView() const { return m_pPageView.get(); }
    bool isDeletionModeOpen() const;
    QColor defaultPageColor() const { return m_clrDefaultPage; }
    QColor currentPageColor() const { return m_clrCurrentPage; }

    // Replays of the undo steps (the page rows' Board.xml records are the steps' own writes).
    virtual void removePageItem(const KtPageRecord& page);
    // Puts the row back and makes it current; a record whose group is gone puts it nowhere.
    virtual void restorePageItem(const KtPageRecord& page, const QImage& thumbnail);
    virtual void selectPageById(QString slideId);
    // Moves the row to the target's group and position and writes the order.
    virtual void undoMovePage(const KtPageRecord& target);
    // Rebuilds the group with its pages at the target's position, written.
    virtual void undoMoveGroup(const KtGroupRecord& target);
    virtual void addGroup(QString groupId, QString groupName, int index);
    virtual void deleteGroup(QString groupId);
    virtual void redoFirstAddGroup(QStringList ids, QStringList names);
    virtual void undoFirstAddGroup();
    // position: the row's position within its group (flat: its row); null when there is none.
    QTreeWidgetItem* findPageItem(QString slideId, int* position = nullptr) const;
    // Grouped trees only.
    QTreeWidgetItem* findGroupItem(QString groupId) const;
    // The pages of these ids came without a picture file: each is drawn when its row comes into
    // view (see KtMissingPagePictures).
    void drawMissingPictures(const QStringList& ids);
    // Pages still waiting for their picture.
    int missingPictures() const;

signals:
    // Before and after the board shows another page; changePage also after a page was added.
    void changePagePre();
    void changePage();
    // Page play: one thumbnail per page and the slide ids with one empty entry at the end.
    void pageplaysignal(QList<QPixmap> lsPixmaps, QStringList lsSlideIDs);
    // The current page and the last page changed (0-based), for the right toolbar's page number.
    void pageNumbersChanged(int current, int last);
    // The current page's colour, which the toolbars take.
    void currentPageColorChanged(const QColor& colour);

public slots:
    void onCurrentItemDeleted();
    void onDeleteChangePage();
    void onMoveChangePage(bool bOmit = true);
    void onMangeGroupBtn();   // "Mange" kept: the name the slot is known by
    void onAddGroupBtn();
    void onDeleteBtn();
    void onCancelBtn();
    void onSelectBtn();
    void onCheckToggled(bool checked);
    void onChangeCheckedState(bool checked);
    void onChangeNote();
    void onChangeBoardFile(CHANGE_BOARD_CONTERNT::ENUM eChangeType, QString strSlideID);
    void onAddGroup(QString strGroupID, QString strGroupName, int nIndex);
    void onFirstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2, QString strGroupName2);
    void onDeleteGroup(QString strGroupID, QString strGroupName, int nIndex, QStringList strSlideIDs,
                       QStringList strSlideTips, QList<QPixmap> lsPixmaps);
    void onDeletePage(QString strGroupID, QString strSlideID, QString strTips, int nIndex);
    void onMovePage(QString strSourceGroupID, int nSrcIndex, QString strSlideID, QString strTip,
                    QString strDestGroupID);
    void onMoveGroup(QString strGroupID, int nSrcIndex);
    void onChangeGroupName(QString strGroupID, QString strGroupName);
    void onChangePageNote(QString strGroupID, QString strSlideID, QString strNote);
    void onChangePageCount(int nCurrent, int nCount);
    void onChangePage(QGraphicsView* view, QString strSlideID, QString strNote);
    // The new slide id ("" without slide service).
    QString onAddPage(QTreeWidgetItem* item, int nIndex, TYPE_PAGE::ENUM eType);
    void onPastePage(QTreeWidgetItem* item, int nIndex, QString strGroupID, QString strSlideID, QString strNote,
                     QPixmap pix);
    // The slide service has read back the copy strSlideID of a duplicated page.
    void onEndPasteSlide(QString strSlideID);
    // A cut page pasted back: it is a page of the lesson again, written and undoable.
    void onPasteCutPage(QTreeWidgetItem* item, int nIndex, QString strSlideID);
    void onSinglePage();
    void onViewPage();
    void onPlayPage();
    void on_DefaultPage_slot(QColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A duplicated page waiting for its copy, kept under the copy's id.
    struct PendingPaste
    {
        int index = 0;
        QString note;
        QPixmap thumbnail;
        QString groupId;
    };

    void buildWidgets();
    Board* mainBoard() const;
    SlideService* slideService() const;
    FileService* fileService() const;
    // Pushes the step on the main board's undo stack, or deletes it without a board.
    void pushStep(IAction* action);
    // The row's slide id or group id, and a page's note.
    static QString rowId(const QTreeWidgetItem* item);
    static QString noteOf(const QTreeWidgetItem* item);
    // The group id a page row stands in: its group row's, "" in a flat tree.
    QString groupOfRow(const QTreeWidgetItem* item) const;
    // The page rows in lesson order.
    QList<QTreeWidgetItem*> pageItems() const;
    QList<QPixmap> collectThumbnails();
    // Gives the toolbars the background colour of the current page when it has one.
    void reportPageColor(bool colourOnly);
    void animateToolRows(QWidget* out, QWidget* in);
    // Deletes a page or group row; when it held the current page, the page now at that place
    // becomes current.
    void deleteRow(QTreeWidgetItem* row);
    void closeDeletionRows();

    // Edits (KtPageNavigationWidgetEdits.cpp).
    int savePageMove(QString sourceGroupId, QString slideId, QString destGroupId);
    void ensurePageAfterPageDeletion();
    void ensurePageAfterGroupDeletion();
    // Inserts a white automatic page at position 0 of group (top level without) and records it.
    void addAutomaticPage(QTreeWidgetItem* group, const QString& groupId);
    void takeSnapshot(const QString& slideId);

    IApplication* m_pApp;
    KtLessonModel* m_pLesson = nullptr;
    bool m_bUpdatingSelectAll = false;
    int m_nPanelWidth = 0;
    QRect m_groupToolsGeometry{0, 0, -1, -1};
    QWidget* m_pGroupToolWidget = nullptr;
    QWidget* m_pDeleteToolWidget = nullptr;
    KtThumnailTreeWidget* m_pTree = nullptr;
    // The page the navigator treats as current, by slide id: a row can go while the id is kept,
    // so no pointer to it is kept. Empty after the tree reports its deletion.
    QString m_strCurrentId;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    bool m_bCreatingFirstPage = false;
    bool m_bGrouped = false;
    KtCheckBox* m_pSelectAll = nullptr;
    KtToolButton* m_pManageGroupBtn = nullptr;
    // The replaying flags: while one is set, the tree's reports record no step of their own.
    bool m_bAddingPage = false;
    bool m_bDeletingPage = false;
    bool m_bSelectingPage = false;
    bool m_bNoGroupUndo = false;
    bool m_bAutoPage = false;
    // The page added by itself after a deletion left none; an empty slide id when there is none.
    KtPageRecord m_autoPageRecord;
    QMap<QString, PendingPaste> m_pendingPastes;
    KtSvgTextButtonWidget* m_pPreviewBtn = nullptr;
    KtSvgTextButtonWidget* m_pPlayBtn = nullptr;
    QColor m_clrCurrentPage = QColor(255, 255, 255, 255);
    // Parentless and full screen; replaced on every preview.
    std::unique_ptr<KtPageViewWidget> m_pPageView;
    QColor m_clrDefaultPage;
    // Made with the first page shown or the first missing picture, once the board is there.
    KtMissingPagePictures* m_pMissingPictures = nullptr;
    KtPageResidency* m_pResidency = nullptr;
};
