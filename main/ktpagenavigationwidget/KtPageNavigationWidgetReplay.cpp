// The operations the page and group undo steps replay on the navigator. They change the lesson
// model and the rows with it, with a replaying flag set, so that the tree's reports record no
// step of their own. The group
// operations write their own Board.xml change; for page rows the steps write Board.xml themselves.
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "ktpagenavigationwidget/undo/PageThumbnail.h"
#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "document/KtLessonModel.h"
#include "service/FileService.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QSignalBlocker>

namespace {

const QString kReplayAnonymous = QLatin1String(PageTree::kAnonymousGroup);

bool isOrHolds(const QTreeWidgetItem* row, const QTreeWidgetItem* item)
{
    for (; item; item = item->parent())
        if (item == row)
            return true;
    return false;
}

} // namespace

void KtPageNavigationWidget::deleteRow(QTreeWidgetItem* row)
{
    // The current page goes with the row: the tree is told of no current row in between (its
    // group-header handling would reach back to the row being removed), and the page at the same
    // place becomes current afterwards.
    int position = -1;
    if (isOrHolds(row, m_pTree->currentItem())) {
        position = pageItems().indexOf(m_pTree->currentItem());
        if (position < 0)
            position = 0;
        const QSignalBlocker blocker(m_pTree);
        m_pTree->setCurrentItem(nullptr);
    }
    delete row;
    if (position < 0)
        return;
    const QList<QTreeWidgetItem*> pages = pageItems();
    if (!pages.isEmpty())
        m_pTree->setCurrentItem(pages.value(qMin(position, pages.size() - 1)));
}

void KtPageNavigationWidget::removePageItem(const KtPageRecord& page)
{
    m_bDeletingPage = true;
    m_pLesson->removePage(page.slideId);
    if (QTreeWidgetItem* row = findPageItem(page.slideId))
        deleteRow(row);
    m_pTree->renumberPages();
    m_bDeletingPage = false;
}

void KtPageNavigationWidget::restorePageItem(const KtPageRecord& page, const QImage& thumbnail)
{
    m_bAddingPage = true;
    QTreeWidgetItem* row = nullptr;
    if (!page.groupId.isEmpty() && page.groupId != kReplayAnonymous) {
        if (QTreeWidgetItem* group = findGroupItem(page.groupId))
            row = m_pTree->addPageItem(group, page.index, QPixmap::fromImage(thumbnail), true);
    } else {
        row = m_pTree->addPageItem(nullptr, page.index, QPixmap::fromImage(thumbnail), true);
    }
    if (row) {
        row->setData(0, Qt::WhatsThisRole, page.slideId);
        row->setData(0, Qt::StatusTipRole, page.note);
        m_pLesson->insertPage(groupOfRow(row), page.index, page.slideId, page.note);
    }
    m_pTree->renumberPages();
    if (row)
        m_pTree->setCurrentItem(row);
    m_bAddingPage = false;
}

void KtPageNavigationWidget::selectPageById(QString slideId)
{
    m_bSelectingPage = true;
    m_pTree->setCurrentItem(findPageItem(slideId));
    m_bSelectingPage = false;
}

void KtPageNavigationWidget::undoMovePage(const KtPageRecord& target)
{
    m_bDeletingPage = true;
    QTreeWidgetItem* row = findPageItem(target.slideId);
    if (!row) {
        m_bDeletingPage = false;
        return;
    }
    const QString sourceGroupId = m_pTree->m_bGrouped && row->parent() ? rowId(row->parent()) : kReplayAnonymous;
    deleteRow(row);
    m_bDeletingPage = false;

    m_bAddingPage = true;
    // The page's own picture, or a blank one when the board no longer has it: the row comes back
    // either way, so that the move never loses a page.
    Board* board = mainBoard();
    Slide* slide = board ? board->getSlideById(target.slideId) : nullptr;
    QImage thumbnail;
    if (slide) {
        thumbnail = PageThumbnail::render(slide);
    } else {
        thumbnail = QImage(PageThumbnail::kHeight, PageThumbnail::kHeight, QImage::Format_RGB32);
        thumbnail.fill(Qt::white);
    }
    QTreeWidgetItem* group = m_pTree->m_bGrouped ? findGroupItem(target.groupId) : nullptr;
    QTreeWidgetItem* moved = m_pTree->addPageItem(group, target.index, QPixmap::fromImage(thumbnail), true);
    moved->setData(0, Qt::WhatsThisRole, target.slideId);
    moved->setData(0, Qt::StatusTipRole, target.note);
    m_pTree->renumberPages();
    m_pTree->setCurrentItem(moved);
    m_bAddingPage = false;
    savePageMove(sourceGroupId, target.slideId, target.groupId);
}

void KtPageNavigationWidget::undoMoveGroup(const KtGroupRecord& target)
{
    deleteGroup(target.groupId);
    addGroup(target.groupId, target.groupName, target.index);
    FileService* files = fileService();
    for (int i = 0; i < target.slideIds.size(); ++i) {
        restorePageItem(KtPageRecord{target.groupId, target.slideIds[i], target.notes.value(i), i},
                        target.thumbnails.value(i).toImage());
        if (files)
            files->addPage(getAllPageIds(), target.groupId, i, target.slideIds[i]);
    }
}

void KtPageNavigationWidget::addGroup(QString groupId, QString groupName, int index)
{
    m_bNoGroupUndo = true;
    // Grouped before the row goes in, so that the tree takes the new row as a group.
    setGrouped(true);
    QTreeWidgetItem* group = m_pTree->addGroupItem(groupId, groupName, index);
    m_pTree->expandItem(group);
    onAddGroup(groupId, groupName, index);
    qCDebug(lcPageNavigator).noquote() << "addGroup()" << QStringLiteral("\"%1\" \"%2\"").arg(groupId, groupName);
    m_bNoGroupUndo = false;
}

void KtPageNavigationWidget::deleteGroup(QString groupId)
{
    QTreeWidgetItem* found = nullptr;
    for (int top = 0; top < m_pTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* row = m_pTree->topLevelItem(top);
        qCDebug(lcPageNavigator).noquote() << "Delete Group()" << QStringLiteral("\"%1\" \"%2\"").arg(rowId(row), groupId);
        if (!found && m_pTree->m_bGrouped && rowId(row) == groupId)
            found = row;
    }
    m_pLesson->removeGroup(groupId);
    if (found) {
        m_bDeletingPage = true;
        deleteRow(found);
        m_pTree->renumberPages();
        m_bDeletingPage = false;
    }
    if (FileService* files = fileService())
        files->deleteGroup(getAllPageIds(), groupId);
    if (m_pTree->topLevelItemCount() == 0)
        setGrouped(false);
}

void KtPageNavigationWidget::redoFirstAddGroup(QStringList ids, QStringList names)
{
    if (ids.size() != 2 || names.size() != 2)
        return;
    m_bNoGroupUndo = true;
    m_pTree->onAddGroup(ids[0], names[0], ids[1], names[1]);
    setGrouped(true);
    m_bNoGroupUndo = false;
}

void KtPageNavigationWidget::undoFirstAddGroup()
{
    if (m_pTree->topLevelItemCount() != 2)
        return;
    // The pages of the first group, as the lesson has them, with the pictures their rows show.
    const QStringList ids = m_pLesson->pagesOf(rowId(m_pTree->topLevelItem(0)));
    QList<QPixmap> thumbnails;
    QStringList notes;
    int currentPosition = 0;
    for (int p = 0; p < ids.size(); ++p) {
        QTreeWidgetItem* page = findPageItem(ids[p]);
        auto* row = page ? qobject_cast<KtThumbnailWidget*>(m_pTree->itemWidget(page, 0)) : nullptr;
        thumbnails.append(row ? row->getThumbnail() : QPixmap());
        notes.append(m_pLesson->note(ids[p]));
        if (page && page == m_pTree->currentItem())
            currentPosition = p;
    }
    // Both groups go at once; the second one is the empty group of the first grouping.
    m_strCurrentId.clear();
    m_pTree->clear();
    m_pLesson->clear();
    setGrouped(false);
    for (int i = 0; i < ids.size(); ++i) {
        QTreeWidgetItem* page = m_pTree->addPageItem(nullptr, i, thumbnails[i], true);
        page->setData(0, Qt::WhatsThisRole, ids[i]);
        page->setData(0, Qt::StatusTipRole, notes[i]);
        m_pLesson->insertPage(QString(), i, ids[i], notes[i]);
    }
    m_bAddingPage = true;
    if (QTreeWidgetItem* current = m_pTree->topLevelItem(currentPosition))
        m_pTree->setCurrentItem(current);
    if (FileService* files = fileService())
        files->cancelGrouped(kReplayAnonymous);
    m_bAddingPage = false;
    m_pTree->renumberPages();
}
