// The navigator's side of every page and group edit: the tree has changed its rows and reports
// it; the navigator makes or copies the slide where a new page needs one, takes the change into
// the lesson model, writes it to Board.xml and pushes one undo step. Within one edit the order is
// always: the tree's change, the model's, the Board.xml write, the automatic page (its own
// add-page write), the undo step.
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "ktpagenavigationwidget/undo/KtAddGroupAction.h"
#include "ktpagenavigationwidget/undo/KtAddPageAction.h"
#include "ktpagenavigationwidget/undo/KtDeleteGroupAction.h"
#include "ktpagenavigationwidget/undo/KtDeletePageAction.h"
#include "ktpagenavigationwidget/undo/KtMoveGroupAction.h"
#include "ktpagenavigationwidget/undo/KtMovePageAction.h"
#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "core/IApplication.h"
#include "core/IBoardWindow.h"
#include "document/KtLessonModel.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"

namespace {

const QString kAnonymous = QLatin1String(PageTree::kAnonymousGroup);
const QColor kBlackPage(51, 51, 51, 255);
// The picture of a page added by itself after a deletion, until its own is drawn.
constexpr int kAutoPageWidth = 284;
constexpr int kAutoPageHeight = 150;

// Group id as Board.xml and the undo records know it: the tree leaves it empty for a page in no
// group, and that becomes "Anonymous" here. Lesson calls take the row's group id as it is.
QString orAnonymous(const QString& groupId)
{
    return groupId.isEmpty() ? kAnonymous : groupId;
}

} // namespace

// Gives a row the tree has already added its slide, then brings lesson, undo stack, page colour
// and Board.xml up to date. Returns the new slide id, or an empty string when there is no row, no
// slide service or no new slide. addAutomaticPage relies on that to tell whether a page was made.
QString KtPageNavigationWidget::onAddPage(QTreeWidgetItem* item, int nIndex, TYPE_PAGE::ENUM eType)
{
    SlideService* slides = slideService();
    if (!slides || !item)
        return QString();
    const QString newId = slides->addSlide(nIndex);
    if (newId.isEmpty()) {
        // No board to hold the page: the row the tree added for it goes again.
        qCWarning(lcPageNavigator) << "No page was added: the board did not take a new page.";
        // Deleting the row can change the tree's current row, so the deleting flag stays up until
        // the remaining pages are renumbered.
        m_bDeletingPage = true;
        delete item;
        m_pTree->renumberPages();
        m_bDeletingPage = false;
        return QString();
    }
    // A row carries its slide id in WhatsThisRole and its note in StatusTipRole; the replay code
    // fills the same two roles when it brings a row back.
    item->setData(0, Qt::WhatsThisRole, newId);
    item->setData(0, Qt::StatusTipRole, QString());
    // Must come before onChangeBoardFile, which asks the lesson for the page's group and position;
    // without it the page would be written at position 0 of "Anonymous".
    m_pLesson->insertPage(groupOfRow(item), nIndex, newId);
    // The first page of a lesson gets no undo step, so it cannot be undone away. An automatic page
    // gets none of its own either: it travels in the step of the deletion that made it necessary.
    if (!m_bCreatingFirstPage && !m_bAutoPage) {
        const QString groupId = orAnonymous(groupOfRow(item));
        pushStep(new KtAddPageAction(m_pApp, KtPageRecord{groupId, newId, QString(), nIndex}));
    }
    // The flag covers everything from the change of the current row to changePage. The row becomes
    // current before the switch because setBackgroundColor is given no slide id.
    m_bAddingPage = true;
    m_pTree->setCurrentItem(item);
    switch (eType) {
    case TYPE_PAGE::WHITE_PAGE:
        slides->setBackgroundColor(Qt::white, true);
        break;
    case TYPE_PAGE::BLACK_PAGE:
        slides->setBackgroundColor(kBlackPage, true);
        if (isVisible())
            refreshCurrentThumbnail();
        break;
    case TYPE_PAGE::SNAPSHOT_PAGE:
        // White until the picture is there, and white when it cannot be taken.
        slides->setBackgroundColor(Qt::white, true);
        takeSnapshot(newId);
        break;
    case TYPE_PAGE::DEFAULT_PAGE:
        slides->setBackgroundColor(m_clrDefaultPage, true);
        break;
    }
    // The very first page has no Board.xml to go into, so it creates the file; every later one is
    // added to it.
    onChangeBoardFile(m_bCreatingFirstPage ? CHANGE_BOARD_CONTERNT::CREATE_FILE : CHANGE_BOARD_CONTERNT::ADD_PAGE,
                      newId);
    emit changePage();
    m_bAddingPage = false;
    reportPageColor(true);
    return newId;
}

void KtPageNavigationWidget::takeSnapshot(const QString& slideId)
{
    // The main window leaves the screen first; the picture goes onto this page only.
    if (IBoardWindow* window = m_pApp ? m_pApp->getBoardWindow() : nullptr)
        window->startScreenPicture(slideId, KtScreenProbe::screenUnderCursor(), true);
}

// Writes a new page to Board.xml using only what the lesson says, so the lesson must already hold
// the page. For example, the third page of the second group g2 goes out under ADD_PAGE as group
// g2, position 2. A lesson without groups gives "Anonymous" and the position in the whole list.
void KtPageNavigationWidget::onChangeBoardFile(CHANGE_BOARD_CONTERNT::ENUM eChangeType, QString strSlideID)
{
    // Where the lesson has the page; a page it does not know is written as the first of no group.
    const QString allIds = m_pLesson->joinedPageIds();
    const bool known = m_pLesson->contains(strSlideID);
    const QString groupId = m_pLesson->isGrouped() && known ? m_pLesson->groupOf(strSlideID) : kAnonymous;
    const QString groupName = m_pLesson->groupName(groupId);
    // The lesson answers with a negative position for a group it does not have; the file is given
    // 0 instead.
    const int groupPosition = qMax(0, m_pLesson->groupPosition(groupId));
    const int pagePosition = known ? m_pLesson->positionInGroup(strSlideID) : 0;
    FileService* files = fileService();
    if (!files)
        return;
    switch (eChangeType) {
    case CHANGE_BOARD_CONTERNT::ADD_PAGE:
        files->addPage(allIds, groupId, pagePosition, strSlideID);
        break;
    case CHANGE_BOARD_CONTERNT::ADD_GROUP_WITH_PAGE:
        files->addGroupWithPage(allIds, groupPosition, groupId, groupName, strSlideID);
        break;
    case CHANGE_BOARD_CONTERNT::CREATE_FILE:
        files->createFile(strSlideID, groupId, groupName);
        break;
    }
}

// First half of a duplication: makes the copy's slide and gives the row its id. The picture, the
// Board.xml write and the undo step wait for onEndPasteSlide, which finds the details again under
// the new id. strSlideID is the page copied from, not the copy.
void KtPageNavigationWidget::onPastePage(QTreeWidgetItem* item, int nIndex, QString strGroupID, QString strSlideID,
                                         QString strNote, QPixmap pix)
{
    SlideService* slides = slideService();
    if (!slides || !item)
        return;
    // Each copy waits under its own id: a second duplication before the first copy is read back
    // must not take the first one's row.
    const QString newId = slides->pasteSlide(nIndex, strSlideID);
    if (newId.isEmpty())
        return;
    item->setData(0, Qt::WhatsThisRole, newId);
    // A page of the lesson from now on, though written only once its copy is finished.
    m_pLesson->insertPage(groupOfRow(item), nIndex, newId, strNote);
    m_pendingPastes.insert(newId, PendingPaste{nIndex, strNote, pix, strGroupID});
}

// A cut page keeps its slide and its id, so nothing is copied and the edit is complete at once. If
// the lesson still has the page, or has it again after an earlier paste, nothing happens: an id
// stands for one page only.
void KtPageNavigationWidget::onPasteCutPage(QTreeWidgetItem* item, int nIndex, QString strSlideID)
{
    if (!item || m_pLesson->contains(strSlideID))
        return;
    const QString note = noteOf(item);
    m_pLesson->insertPage(groupOfRow(item), nIndex, strSlideID, note);
    onChangeBoardFile(CHANGE_BOARD_CONTERNT::ADD_PAGE, strSlideID);
    pushStep(new KtAddPageAction(
        m_pApp, KtPageRecord{orAnonymous(groupOfRow(item)), strSlideID, note, m_pLesson->positionInGroup(strSlideID)}));
}

// Second half of a duplication, run when the copy with this id is finished. The row and position
// are looked up afresh, since pages may have been added, moved or deleted while the copy was being
// made.
void KtPageNavigationWidget::onEndPasteSlide(QString strSlideID)
{
    const auto pending = m_pendingPastes.find(strSlideID);
    if (pending == m_pendingPastes.end()) {
        qCWarning(lcPageNavigator) << "A copied page was finished that no duplication waits for:" << strSlideID;
        return;
    }
    const PendingPaste paste = pending.value();
    // The entry is copied out before the erase, which invalidates the iterator. With it gone, a
    // second report for the same id ends in the warning above.
    m_pendingPastes.erase(pending);
    QTreeWidgetItem* row = findPageItem(strSlideID);
    const int position = m_pLesson->positionInGroup(strSlideID);
    // onSelectBtn and onDeleteGroup leave the waiting entry in place when they remove a page, so
    // its copy ends here, with no picture, no Board.xml write and no undo step.
    if (!row || position < 0) {
        qCDebug(lcPageNavigator) << "The copied page's row was removed before the copy was finished:" << strSlideID;
        return;
    }
    if (FileService* files = fileService()) {
        // A picture that cannot be saved is only logged; the page itself is still written and can
        // be undone.
        const Result<QString> saved = KtPagePicture::save(paste.thumbnail.toImage(), files->getSlidesPath(), strSlideID);
        if (!saved)
            qCWarning(lcPageNavigator).noquote() << saved.error();
    }
    m_bAddingPage = true;
    m_pTree->setCurrentItem(row);
    onChangeBoardFile(CHANGE_BOARD_CONTERNT::ADD_PAGE, strSlideID);
    // Example: a copy pasted at 3 is still waiting when another is pasted at 3. The first now
    // stands at 4, and 4 is what its undo step must record, not the 3 kept in the pending entry.
    emit changePage();
    // The row's position now: an earlier copy may have been put before it meanwhile.
    pushStep(new KtAddPageAction(m_pApp, KtPageRecord{orAnonymous(paste.groupId), strSlideID, paste.note, position}));
    m_bAddingPage = false;
}

void KtPageNavigationWidget::onDeletePage(QString strGroupID, QString strSlideID, QString strTips, int nIndex)
{
    m_autoPageRecord = KtPageRecord();
    strGroupID = orAnonymous(strGroupID);
    // A copy deleted before it is finished must not be waited for any longer.
    m_pendingPastes.remove(strSlideID);
    m_pLesson->removePage(strSlideID);
    if (FileService* files = fileService())
        files->deletePage(getAllPageIds(), strGroupID, strSlideID);
    // Must run before the step is built, because it fills m_autoPageRecord. The record stays empty
    // when other pages are left, and the step then carries no automatic page.
    ensurePageAfterPageDeletion();
    qCDebug(lcPageNavigator) << "Delete Page Undo Redo";
    pushStep(new KtDeletePageAction(m_pApp, {KtPageRecord{strGroupID, strSlideID, strTips, nIndex}}, m_autoPageRecord));
    m_bDeletingPage = false;
}

// Deletes everything ticked in selection mode as one edit, with one Board.xml write and one undo
// step however many rows go. With groups only the ticked groups count, without them only the
// ticked pages. With nothing ticked, only the selection mode ends.
void KtPageNavigationWidget::onSelectBtn()
{
    closeDeletionRows();
    m_bDeletingPage = true;
    QList<KtGroupRecord> groups;
    QList<KtPageRecord> pages;
    m_pTree->deleteCheckedItems(groups, pages);
    FileService* files = fileService();
    if (m_pTree->m_bGrouped) {
        QString deleted;
        for (const KtGroupRecord& group : qAsConst(groups)) {
            m_pLesson->removeGroup(group.groupId);
            // Each id is followed by a semicolon, the last one too: g1 and g2 become "g1;g2;". The
            // page list below is built the same way.
            deleted += group.groupId + QLatin1Char(';');
        }
        if (!groups.isEmpty()) {
            if (files)
                files->deleteMultipleGroups(getAllPageIds(), deleted);
            ensurePageAfterGroupDeletion();
            pushStep(new KtDeleteGroupAction(m_pApp, groups, m_autoPageRecord));
        }
    } else if (!pages.isEmpty()) {
        QString deleted;
        // The tree leaves a flat page's group empty; Board.xml knows it as "Anonymous".
        for (KtPageRecord& page : pages) {
            m_pLesson->removePage(page.slideId);
            page.groupId = orAnonymous(page.groupId);
            deleted += page.slideId + QLatin1Char(';');
        }
        if (files)
            files->deleteMultiplePages(getAllPageIds(), kAnonymous, deleted);
        ensurePageAfterPageDeletion();
        pushStep(new KtDeletePageAction(m_pApp, pages, m_autoPageRecord));
    }
    m_pTree->setCheckMode(false, 0);
    m_bDeletingPage = false;
}

// Adds a blank white page at the front of the group, or of the flat list when group is null.
// m_bAutoPage stops onAddPage from pushing a step; the page is left in m_autoPageRecord for the
// caller's deletion step. If no slide could be made, the record stays empty, as the callers have
// just reset it.
void KtPageNavigationWidget::addAutomaticPage(QTreeWidgetItem* group, const QString& groupId)
{
    m_bAutoPage = true;
    QPixmap white(kAutoPageWidth, kAutoPageHeight);
    white.fill(Qt::white);
    QTreeWidgetItem* row = m_pTree->addPageItem(group, 0, white, true);
    const QString id = onAddPage(row, 0, TYPE_PAGE::WHITE_PAGE);
    m_bAutoPage = false;
    if (!id.isEmpty())
        m_autoPageRecord = KtPageRecord{groupId, id, QString(), 0};
}

// Keeps the lesson from being left without a page. With groups, the new page goes into the first
// one, whichever group lost its last page: if g2 held the only page, the blank one appears at
// position 0 of g1. Without groups the top-level rows are the pages, so none left means no page.
void KtPageNavigationWidget::ensurePageAfterPageDeletion()
{
    m_autoPageRecord = KtPageRecord();
    if (m_pTree->m_bGrouped) {
        if (!pageItems().isEmpty() || m_pTree->topLevelItemCount() == 0)
            return;
        QTreeWidgetItem* first = m_pTree->topLevelItem(0);
        addAutomaticPage(first, rowId(first));
        return;
    }
    if (m_pTree->topLevelItemCount() == 0)
        addAutomaticPage(nullptr, kAnonymous);
}

// Three outcomes: groups with pages are left and nothing is needed; only empty groups are left and
// the first gets a blank page; or no group is left and the lesson goes back to a flat list with
// one blank page.
void KtPageNavigationWidget::ensurePageAfterGroupDeletion()
{
    m_autoPageRecord = KtPageRecord();
    if (m_pTree->topLevelItemCount() > 0) {
        if (pageItems().isEmpty()) {
            QTreeWidgetItem* first = m_pTree->topLevelItem(0);
            addAutomaticPage(first, rowId(first));
        }
        return;
    }
    // Ungrouped before the page is added, so that the tree takes the new top-level row as a page
    // and not as a group.
    setGrouped(false);
    addAutomaticPage(nullptr, kAnonymous);
    m_pManageGroupBtn->hide();
}

// Takes a finished row move into the lesson and Board.xml and returns the page's new position.
// Both onMovePage and undoMovePage use it, so it pushes no step itself, and the row must already
// be in its new place.
int KtPageNavigationWidget::savePageMove(QString sourceGroupId, QString slideId, QString destGroupId)
{
    if (!m_pTree->m_bGrouped) {
        sourceGroupId = kAnonymous;
        destGroupId = kAnonymous;
    }
    // The row is where the teacher dropped it (or the replay put it): the lesson follows.
    int index = 0;
    QTreeWidgetItem* row = findPageItem(slideId, &index);
    if (!row)
        index = 0;
    else
        m_pLesson->movePage(slideId, groupOfRow(row), index);
    FileService* files = fileService();
    if (!files)
        return index;
    files->changePageSequence(getAllPageIds(), sourceGroupId, slideId, index, destGroupId);
    // Board.xml drops a group that a move leaves without pages; the lesson keeps it, and a later
    // move into it would find no group there. The group goes back into Board.xml, empty, where
    // the lesson has it.
    if (sourceGroupId != destGroupId && m_pLesson->groupPosition(sourceGroupId) >= 0
        && m_pLesson->pagesOf(sourceGroupId).isEmpty())
        files->addGroup(sourceGroupId, m_pLesson->groupName(sourceGroupId), m_pLesson->groupPosition(sourceGroupId));
    return index;
}

void KtPageNavigationWidget::onMovePage(QString strSourceGroupID, int nSrcIndex, QString strSlideID, QString strTip,
                                        QString strDestGroupID)
{
    // savePageMove changes only its own copies of the ids, so they are replaced here as well for
    // the two records of the undo step.
    if (!m_pTree->m_bGrouped) {
        strSourceGroupID = kAnonymous;
        strDestGroupID = kAnonymous;
    }
    const int newIndex = savePageMove(strSourceGroupID, strSlideID, strDestGroupID);
    qCDebug(lcPageNavigator) << "Move Page undo redo";
    pushStep(new KtMovePageAction(m_pApp, KtPageRecord{strSourceGroupID, strSlideID, strTip, nSrcIndex},
                                  KtPageRecord{strDestGroupID, strSlideID, strTip, newIndex}));
}

void KtPageNavigationWidget::onAddGroupBtn()
{
    m_bSelectingPage = true;
    m_pTree->onAddGroup(QString(), QString(), QString(), QString());
    setGrouped(true);
    m_bSelectingPage = false;
}

// For a caller that needs groups without an undo step: while m_bNoGroupUndo is up, onAddGroup and
// onFirstAddGroup still change the lesson and Board.xml but push nothing.
QTreeWidgetItem* KtPageNavigationWidget::createFirstGroup(QString groupId, QString groupName)
{
    m_bNoGroupUndo = true;
    QTreeWidgetItem* group = m_pTree->onAddGroup(QString(), QString(), groupId, groupName);
    setGrouped(true);
    m_bNoGroupUndo = false;
    return group;
}

// Also called by the replay's addGroup, with m_bNoGroupUndo raised, so that replaying a step does
// not push another one.
void KtPageNavigationWidget::onAddGroup(QString strGroupID, QString strGroupName, int nIndex)
{
    m_pLesson->insertGroup(nIndex, strGroupID, strGroupName);
    if (FileService* files = fileService())
        files->addGroup(strGroupID, strGroupName, nIndex);
    if (!m_bNoGroupUndo)
        pushStep(new KtAddGroupAction(m_pApp, strGroupID, strGroupName, nIndex));
}

// The first grouping makes two groups at once: the first takes the pages there are, the second
// starts empty. One step holds both, so undoing it goes straight back to the flat list.
void KtPageNavigationWidget::onFirstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2,
                                             QString strGroupName2)
{
    m_pLesson->groupAll(strGroupID, strGroupName, strGroupID2, strGroupName2);
    if (FileService* files = fileService())
        files->firstAddGroup(strGroupID, strGroupName, strGroupID2, strGroupName2);
    if (!m_bNoGroupUndo)
        pushStep(new KtAddGroupAction(m_pApp, strGroupID, strGroupName, strGroupID2, strGroupName2));
}

// A new name goes into the lesson and Board.xml only; unlike the other group edits, it pushes no
// undo step.
void KtPageNavigationWidget::onChangeGroupName(QString strGroupID, QString strGroupName)
{
    m_pLesson->renameGroup(strGroupID, strGroupName);
    if (FileService* files = fileService())
        files->changeGroupName(strGroupID, strGroupName);
}

// The rows are already gone, so the caller hands over the pages' ids, notes and pictures as three
// lists in the same order. The undo step needs them to build the group again.
void KtPageNavigationWidget::onDeleteGroup(QString strGroupID, QString strGroupName, int nIndex,
                                           QStringList strSlideIDs, QStringList strSlideTips,
                                           QList<QPixmap> lsPixmaps)
{
    m_pLesson->removeGroup(strGroupID);
    if (FileService* files = fileService())
        files->deleteGroup(getAllPageIds(), strGroupID);
    ensurePageAfterGroupDeletion();
    qCDebug(lcPageNavigator) << "Delete Group Undo Redo";
    pushStep(new KtDeleteGroupAction(
        m_pApp, {KtGroupRecord{strGroupID, strGroupName, nIndex, strSlideIDs, strSlideTips, lsPixmaps}},
        m_autoPageRecord));
}

void KtPageNavigationWidget::onMoveGroup(QString strGroupID, int nSrcIndex)
{
    // The group row is where the teacher dropped it: the lesson follows.
    QTreeWidgetItem* moved = findGroupItem(strGroupID);
    if (moved)
        m_pLesson->moveGroup(strGroupID, m_pTree->indexOfTopLevelItem(moved));
    // The step carries the group's pages as well as its position, because undoMoveGroup deletes
    // the group and rebuilds it page by page from this record.
    KtGroupRecord after{strGroupID, m_pLesson->groupName(strGroupID), m_pLesson->groupPosition(strGroupID), {}, {}, {}};
    for (const QString& id : m_pLesson->pagesOf(strGroupID)) {
        after.slideIds.append(id);
        after.notes.append(m_pLesson->note(id));
        auto* pageRow = qobject_cast<KtThumbnailWidget*>(m_pTree->itemWidget(findPageItem(id), 0));
        // A page without a row widget still adds an empty picture, so that entry i of all three
        // lists belongs to the same page.
        after.thumbnails.append(pageRow ? pageRow->getThumbnail() : QPixmap());
    }
    if (FileService* files = fileService())
        files->changeGroupSequence(getAllPageIds(), strGroupID, after.index);
    qCDebug(lcPageNavigator) << "Move Group Undo Redo";
    // A move changes nothing but the position, so the two records differ only in index.
    KtGroupRecord before = after;
    before.index = nSrcIndex;
    pushStep(new KtMoveGroupAction(m_pApp, before, after));
}

// Starts a new lesson with its one page. While m_bCreatingFirstPage is up, onAddPage creates
// Board.xml instead of adding to it and pushes no undo step. The thumbnail folder is set before
// the row is added.
void KtPageNavigationWidget::addDefaultPage()
{
    FileService* files = fileService();
    if (files)
        m_pTree->m_strThumbnailDir = files->getSlidesPath();
    m_bCreatingFirstPage = true;
    QPixmap picture(230, 150);
    picture.fill(m_clrDefaultPage);
    QTreeWidgetItem* row = m_pTree->addPageItem(nullptr, 0, picture, true);
    onAddPage(row, 0, TYPE_PAGE::DEFAULT_PAGE);
    m_bCreatingFirstPage = false;
    // From here on every change of the document counts as a modification.
    if (files)
        files->setInitializing(false);
}
