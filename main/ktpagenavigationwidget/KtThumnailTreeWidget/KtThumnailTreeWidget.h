#pragma once
// The page list of the page navigator ("Thumnail" spelled so: the navigator and the undo steps know
// the class by this name). One row per page with its thumbnail and number, flat or gathered under
// group rows. The tree owns its rows and their widgets, keeps them in document order, numbers them,
// tracks the current page, and turns every request of a row (add, duplicate, delete, check, rename,
// expand, drag) into a change of its own rows plus a signal to the navigator, which writes the
// document and the undo history: the tree itself never touches the document or the board. Signals
// are direct, so the navigator sees the tree already changed. GUI thread only.
//
// Page rows keep the slide id in Qt::WhatsThisRole and the note in Qt::StatusTipRole of column 0;
// group rows keep the group id in Qt::WhatsThisRole.

#include "ktpagenavigationwidget/KtPageRecords.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageClipboard.h"

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

class KtGroupEditWidget;
class KtThumbnailWidget;
struct KtGroupDragData;
struct KtPageDragData;
class QDrag;
class QFrame;
class QGraphicsView;
class QTouchEvent;

class KtThumnailTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KtThumnailTreeWidget(QWidget* parent = nullptr);
    ~KtThumnailTreeWidget() override;

    // A new group row at top-level position index; nothing is expanded and nothing emitted.
    QTreeWidgetItem* addGroupItem(const QString& groupId, const QString& groupName, int index);
    // A new page row at position index of group, or at top-level position index without group; the
    // caller sets its slide id and note. Renumbers (changePageCount).
    QTreeWidgetItem* addPageItem(QTreeWidgetItem* group, int index, const QPixmap& thumbnail, bool scaleThumbnail);
    // Numbers every page row in tree order and emits changePageCount.
    void renumberPages();
    // The same for the page rows from 0-based position first on; those before keep their numbers.
    void renumberPagesFrom(int first);
    // Enters or leaves multiple selection. checkPolicy: 0 none checked, 1 all, 2 the current page
    // (flat) or its group (grouped); any other value leaves the rows' check boxes alone.
    void setCheckMode(bool on, int checkPolicy);
    bool isCheckMode() const { return m_bCheckMode; }
    // Renders the page's picture file with the board rulers hidden; its path, or "" when there is
    // no picture (no page row, no scene, no page area, no memory, an id that is no file name, a
    // failed write). The row's thumbnail is left as it is.
    QString captureThumbnail(QTreeWidgetItem* item);
    // Renders the page's picture file and shows it on the row; a row whose view has no scene shows
    // the stored file. A failed render or write leaves the row's picture.
    void refreshItemThumbnail(QTreeWidgetItem* item);
    // Removes the checked rows and describes them: groups in a grouped tree, pages in a flat one.
    // When the current page goes, the page that follows it becomes current once, after the removal.
    void deleteCheckedItems(QList<KtGroupRecord>& groups, QList<KtPageRecord>& pages);

    // 1-based number of the current page (0 before any) and the number of page rows.
    int currentPageNumber() const { return m_nCurrentPage; }
    int pageCount() const { return m_nPageCount; }
    const KtPageClipboard& clipboard() const { return m_clipboard; }

    // Written by the navigator: it sets the grouped shape before it adds group rows itself and
    // clears it when no group is left, and it points the picture folder at the working folder's
    // "Slides".
    bool m_bGrouped = false;
    QString m_strThumbnailDir;

signals:
    void currentItemDeleted();
    void deleteChangePage();
    // true before and false after a drop, and around the return from a group header to its page.
    void moveChangePage(bool bOmit);
    // Whether every row (every group in a grouped tree) is checked.
    void changeCheckedState(bool checked);
    void changeNote();
    void addPage(QTreeWidgetItem* item, int nIndex, TYPE_PAGE::ENUM eType = TYPE_PAGE::WHITE_PAGE);
    void pastePage(QTreeWidgetItem* item, int nIndex, QString strSlideID);
    void duplicatePage(QTreeWidgetItem* pNewItem, int nIndex, QString strGroupID, QString strSrcSlideID,
                       QString strNote, QPixmap pix);
    void changeToProperty();
    // The new current page: its row's slide view, slide id and note.
    void changePage(QGraphicsView* view, QString strSlideID, QString strNote);
    void changePageCount(int nCurrent, int nCount);
    void deletePage(QString strGroupID, QString strSlideID, QString strNote, int nIndex);
    void movePage(QString strSourceGroupID, int nSrcIndex, QString strSlideID, QString strTips, QString strGroupID);
    void moveGroup(QString strGroupID, int nSrcIndex);
    void changeGroupName(QString strGroupID, QString strGroupName);
    void addGroup(QString strGroupID, QString strGroupName, int nIndex);
    void firstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2, QString strGroupName2);
    void deleteGroup(QString strGroupID, QString strGroupName, int nIndex, QStringList strSlideIDs,
                     QStringList strSlideTips, QList<QPixmap> lsPixmaps);

public slots:
    void onChangeCheckedState(bool checked);
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onItemExpanded(QTreeWidgetItem* item);
    void onItemCollapsed(QTreeWidgetItem* item);
    void onGroupClicked();

    // Page edits on the current page row (none without one). The additions stop at the page limit
    // with a message; the navigator calls onAddItem(type) and onDeleteItem itself.
    void onAddWhiteItem();
    void onAddBlackItem();
    void onAddSnapItem();
    void onAddItem(TYPE_PAGE::ENUM eType);
    void onAddItem();
    void onDeleteItem();
    void onCutItem();
    void onCopyItem();
    void onPasteItem();
    void onInsertBeforeItem();
    void onInsertAfterItem();
    void onInsertSnapItem();
    void onDuplicateItem();

    // A flat tree is grouped for the first time: its pages go into a first group (strID,
    // strName: fresh id, "Default" when empty), followed by an empty second group (strID2,
    // strName2: fresh id, "Group 1"). A grouped tree gets one empty group (strID2, strName2: fresh
    // id, "Group <highest number + 1>") after the current page's group. Returns the new empty group.
    QTreeWidgetItem* onAddGroup(QString strID = QString(), QString strName = QString(), QString strID2 = QString(),
                                QString strName2 = QString());
    // Asks first; deletes the sending group row with its pages.
    void onDeleteGroup();
    void onChangeGroupName(QString name);
    void onScrollRangChanged(int min, int max);   // "Rang" kept: the name the class is known by
    // The model was reset (the navigator clears the tree): no row is pressed or being deleted.
    void reset() override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // Places the rows' widgets once per turn of the event loop: the view placed every row's widget
    // (after laying out every row) at each row added, which made filling a tree quadratic.
    void updateEditorGeometries() override;

    // Runs the drag modally (the platform's drag loop) and returns its result.
    virtual Qt::DropAction execDrag(QDrag* drag);

private:
    KtThumbnailWidget* pageWidget(QTreeWidgetItem* item) const;
    KtGroupEditWidget* groupWidget(QTreeWidgetItem* item) const;
    // The group item of the row that sent a signal, null when that row's item has left the tree.
    QTreeWidgetItem* senderGroupItem() const;
    // A page row: a child row of a grouped tree, any row of a flat one.
    bool isPageItem(const QTreeWidgetItem* item) const;
    // The current row when it is a page row, else null.
    QTreeWidgetItem* currentPageItem() const;
    QList<QTreeWidgetItem*> pageItems() const;
    // 0-based position of a page row among all page rows.
    int pagePosition(const QTreeWidgetItem* page) const;
    QString groupIdOf(const QTreeWidgetItem* page) const;
    // The first page of the first group at or after topIndex that has pages, else the last page of
    // the nearest group before it that has pages; null when no group has a page.
    QTreeWidgetItem* pageFromGroup(int topIndex) const;
    // Announces item as the current page even when the view made it current silently before.
    void announceCurrentItem(QTreeWidgetItem* item);
    // The page limit's message; true when the limit is reached (nothing may be added).
    bool pageLimitReached();
    int highestGroupNumber() const;
    // The current-page handler's part for a page row.
    void showCurrentPage(QTreeWidgetItem* current);
    void captureRulerFreeThumbnail(QTreeWidgetItem* previous);
    // Takes the page row out and deletes it, for deletion and cut; the view picks the next current
    // row unless the row's group is left empty. Renumbers and emits deletePage, with flatGroupId as
    // the group id of a flat tree's page.
    void takeOutPage(QTreeWidgetItem* page, const QString& flatGroupId);
    // The id of a page (its slide id) or of a group, and the note of a page.
    static QString rowId(const QTreeWidgetItem* item);
    static QString noteOf(const QTreeWidgetItem* item);

    // Drag and drop (the tree's own rows only).
    void startItemDrag(QTreeWidgetItem* item);
    bool isOwnDrag(const QDropEvent* event) const;
    // The row a drop at p refers to: the row under p, else the end of the list.
    QTreeWidgetItem* dropTarget(const QPoint& p) const;
    // Places the drop line for a drop at p on target (below it when no row is under the pointer)
    // and sets the drop side.
    void placeDropIndicator(QTreeWidgetItem* target, const QPoint& p, bool rowUnderPointer);
    // Whether a drop on target, on the drop side, would move the dragged row at all.
    bool dropMoves(QTreeWidgetItem* target) const;
    // The auto-scroll factors of a drag or two-finger scroll starting at p: moving from p to the
    // top or bottom edge of the tree scrolls to the start or the end of the list.
    void startAutoScroll(const QPoint& p);
    // The moves of a drop; the source row is taken out, for the caller to delete.
    void dropGroup(QTreeWidgetItem* source, QTreeWidgetItem* target, const KtGroupDragData& group);
    void dropPage(QTreeWidgetItem* source, QTreeWidgetItem* target, const KtPageDragData& page);
    bool handleTouch(QTouchEvent* event);

    bool m_bCheckMode = false;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    QTreeWidgetItem* m_pDeletingItem = nullptr;
    bool m_bLeftPressed = false;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    QPoint m_startPoint;
    // Auto-scroll factors of a drag above and below its start point.
    double m_dUpFactor = 1.0;
    double m_dDownFactor = 1.0;
    // The row under the left-button press, the source of a drag; forgotten on release, when the
    // drag ends and when the row is removed.
    QTreeWidgetItem* m_pPressedItem = nullptr;
    QFrame* m_pDropIndicator = nullptr;
    bool m_bDraggingGroup = false;
    QMap<QString, bool> m_groupExpanded;
    KtPageClipboard m_clipboard;
    bool m_bRowsNarrowed = false;
    // Removing checked rows: the current-page handler waits for the end of the removal.
    bool m_bBatchDeleting = false;
    bool m_bInMultiTouching = false;
    bool m_bTouchReady = true;
    bool m_bDropBelow = true;
    bool m_bRowGeometriesPending = false;
    // The drag this tree is running (null outside a drag); a drop is taken only from it.
    QPointer<QDrag> m_pDrag;
};
