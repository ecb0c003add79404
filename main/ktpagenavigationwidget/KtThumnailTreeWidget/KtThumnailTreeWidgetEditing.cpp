// The page tree's edits: pages added, inserted, duplicated, deleted, cut, copied and pasted, the
// checked rows removed, groups made and deleted. Each changes the tree's own rows and tells the
// navigator, which writes the document and records the undo step.
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "core/UuidString.h"
#include "core/IToolManager.h"
#include "widget/KtQuestion.h"
#include "utils/ScreenScale.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtDefaultPageColor.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QMessageBox>
#include <QPointer>

// Shows the message itself when the answer is yes, so a caller only has to return. It compares the
// member m_nPageCount and does not count rows. onPasteItem makes the same comparison on its own
// because it must stay silent.
bool KtThumnailTreeWidget::pageLimitReached()
{
    // At or past the limit: a document opened with more pages must not grow further either.
    if (m_nPageCount < PageTree::kMaxPages)
        return false;
    KtQuestion::ask(tr("Page has reached its limit, please add page after deletion."), KtMsgBox::OkOnly);
    return true;
}

void KtThumnailTreeWidget::onAddWhiteItem()
{
    onAddItem(TYPE_PAGE::WHITE_PAGE);
}

void KtThumnailTreeWidget::onAddBlackItem()
{
    onAddItem(TYPE_PAGE::BLACK_PAGE);
}

void KtThumnailTreeWidget::onAddSnapItem()
{
    onAddItem(TYPE_PAGE::SNAPSHOT_PAGE);
}

void KtThumnailTreeWidget::onInsertAfterItem()
{
    onAddItem(TYPE_PAGE::WHITE_PAGE);
}

void KtThumnailTreeWidget::onInsertSnapItem()
{
    onAddItem(TYPE_PAGE::SNAPSHOT_PAGE);
}

// Without an argument the page is white, not TYPE_PAGE::DEFAULT_PAGE; only a caller that passes
// that value gets the stored default colour.
void KtThumnailTreeWidget::onAddItem()
{
    onAddItem(TYPE_PAGE::WHITE_PAGE);
}

// The new page goes directly behind the current one and into the same group: with the current page
// at row 2, both the row and the signal get 3. Without a current page there is no place to insert
// at, and nothing happens.
void KtThumnailTreeWidget::onAddItem(TYPE_PAGE::ENUM eType)
{
    if (pageLimitReached())
        return;
    QTreeWidgetItem* current = currentPageItem();
    if (!current)
        return;
    // A null parent means a flat page, whose position is its top-level index. Inside a group the
    // position counts from the group's first page, so it is not the page's number in the whole
    // document.
    QTreeWidgetItem* group = current->parent();
    const int row = group ? group->indexOfChild(current) : indexOfTopLevelItem(current);
    // The placeholder until the navigator's page exists; only the default kind has its own colour.
    const QColor color = eType == TYPE_PAGE::DEFAULT_PAGE ? KtDefaultPageColor::read() : QColor(255, 255, 255, 255);
    QPixmap placeholder(scaledWidth(PageTree::kPlaceholderWidth), scaledHeight(PageTree::kPlaceholderHeight));
    placeholder.fill(color);
    QTreeWidgetItem* item = addPageItem(group, row + 1, placeholder, true);
    // The row is already in the tree when the signal goes out, and the receiver gets the item
    // itself. No page id has been written to it here.
    emit addPage(item, row + 1, eType);
    viewport()->update();
}

// The new row takes the current page's own index and pushes that page down: with the current page
// at row 2, the new one becomes 2 and the old one 3.
void KtThumnailTreeWidget::onInsertBeforeItem()
{
    if (pageLimitReached())
        return;
    QTreeWidgetItem* current = currentPageItem();
    if (!current)
        return;
    QTreeWidgetItem* group = current->parent();
    const int row = group ? group->indexOfChild(current) : indexOfTopLevelItem(current);
    QPixmap placeholder(PageTree::kPlaceholderWidth, PageTree::kPlaceholderHeight);
    placeholder.fill(Qt::white);
    QTreeWidgetItem* item = addPageItem(group, row, placeholder, true);
    emit addPage(item, row, TYPE_PAGE::WHITE_PAGE);
}

// The copy lands right behind its source, in the same group. It gets the note here but no id; the
// source's id travels in the signal. Only the row widget is tested, so pageWidget must answer null
// for a null item, or current->parent() below would fail.
void KtThumnailTreeWidget::onDuplicateItem()
{
    if (pageLimitReached())
        return;
    QTreeWidgetItem* current = currentPageItem();
    KtThumbnailWidget* row = pageWidget(current);
    if (!row)
        return;
    QTreeWidgetItem* group = current->parent();
    const int position = group ? group->indexOfChild(current) : indexOfTopLevelItem(current);
    const QString sourceId = rowId(current);
    const QString note = noteOf(current);
    const QString groupId = groupIdOf(current);
    QPixmap picture = row->getThumbnail();
    if (IToolManager::instance() && IToolManager::instance()->hasRulerItems()) {
        // The copy shows the page without the rulers that lie on it now.
        const QString file = captureThumbnail(current);
        // Nothing has been added yet, so giving up here leaves the rows as they were.
        if (file.isEmpty())
            return;
        picture = QPixmap(file);
        // The source row takes the fresh picture too, so that it and its copy look alike.
        row->setThumbnail(picture);
    }
    QTreeWidgetItem* item = addPageItem(group, position + 1, picture, false);
    item->setData(0, Qt::StatusTipRole, note);
    emit duplicatePage(item, position + 1, groupId, sourceId, note, picture);
}

// The removal shared by delete and cut. The id, note and position are read first, because the item
// is destroyed halfway and deletePage is emitted last. flatGroupId is reported only when the page
// has no group: onDeleteItem passes the anonymous group, onCutItem an empty string.
void KtThumnailTreeWidget::takeOutPage(QTreeWidgetItem* page, const QString& flatGroupId)
{
    // Marked, so that the view's move of the current row onto the group header while the row goes
    // does not bring the current page back to this row.
    m_pDeletingItem = page;
    const QString slideId = rowId(page);
    const QString note = noteOf(page);
    QTreeWidgetItem* group = m_bGrouped ? page->parent() : nullptr;
    const int position = group ? group->indexOfChild(page) : indexOfTopLevelItem(page);
    const QString groupId = group ? rowId(group) : flatGroupId;
    // Taking an item out passes its ownership to the caller, so it has to be deleted here; its
    // index must be known before that.
    delete (group ? group->takeChild(position) : takeTopLevelItem(position));
    if (group && group->childCount() == 0) {
        // The empty group stays; the page after it, else the one before it, becomes current.
        if (QTreeWidgetItem* next = pageFromGroup(indexOfTopLevelItem(group) + 1))
            setCurrentItem(next);
    }
    // Cleared before the renumbering and the signal, so that whatever they trigger no longer sees
    // a deletion under way.
    m_pDeletingItem = nullptr;
    renumberPages();
    emit deletePage(groupId, slideId, note, position);
}

// The first two signals are emitted while the row still exists; deletePage follows from
// takeOutPage once it is gone. Receivers that need the live row depend on this order.
void KtThumnailTreeWidget::onDeleteItem()
{
    m_bBatchDeleting = false;
    QTreeWidgetItem* current = currentPageItem();
    if (!current)
        return;
    emit deleteChangePage();
    emit currentItemDeleted();
    takeOutPage(current, QLatin1String(PageTree::kAnonymousGroup));
}

void KtThumnailTreeWidget::onCutItem()
{
    QTreeWidgetItem* current = currentPageItem();
    KtThumbnailWidget* row = pageWidget(current);
    if (!row)
        return;
    m_clipboard.valid = true;
    // The picture has to be fetched before takeOutPage, which destroys the row. The id, note and
    // group id are saved in locals for the same reason.
    m_clipboard.thumbnail = row->getThumbnail();
    const QString groupId = groupIdOf(current);
    const QString slideId = rowId(current);
    const QString note = noteOf(current);
    takeOutPage(current, QString());
    m_clipboard.groupId = groupId;
    m_clipboard.slideId = slideId;
    m_clipboard.note = note;
}

// One assignment replaces the whole clipboard, so no field of an earlier cut or copy survives. The
// tree itself is not changed and no signal is emitted.
void KtThumnailTreeWidget::onCopyItem()
{
    QTreeWidgetItem* current = currentPageItem();
    KtThumbnailWidget* row = pageWidget(current);
    if (!row)
        return;
    m_clipboard = KtPageClipboard{true, groupIdOf(current), rowId(current), noteOf(current), row->getThumbnail()};
}

// The clipboard is not emptied, so one cut or copy can be pasted several times. The new row starts
// with the copied page's id, and the signal passes both the row and that id.
void KtThumnailTreeWidget::onPasteItem()
{
    // At the limit a paste does nothing, without a message.
    QTreeWidgetItem* current = currentPageItem();
    if (m_nPageCount >= PageTree::kMaxPages || !m_clipboard.valid || !current)
        return;
    QTreeWidgetItem* group = current->parent();
    const int position = (group ? group->indexOfChild(current) : indexOfTopLevelItem(current)) + 1;
    QTreeWidgetItem* item = addPageItem(group, position, m_clipboard.thumbnail, false);
    item->setData(0, Qt::WhatsThisRole, m_clipboard.slideId);
    item->setData(0, Qt::StatusTipRole, m_clipboard.note);
    renumberPages();
    emit pastePage(item, position, m_clipboard.slideId);
}

// Removes the checked groups of a grouped tree or the checked pages of a flat one, and appends
// what it removed to the matching list. It emits no deletePage or deleteGroup; the caller has the
// records instead.
void KtThumnailTreeWidget::deleteCheckedItems(QList<KtGroupRecord>& groups, QList<KtPageRecord>& pages)
{
    QTreeWidgetItem* current = currentItem();
    bool currentRemoved = false;
    int currentGroupPosition = -1;
    QList<QTreeWidgetItem*> removed;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = topLevelItem(top);
        if (m_bGrouped) {
            KtGroupEditWidget* group = groupWidget(item);
            if (!group || !group->isChecked())
                continue;
            // The recorded position is the index before anything is removed. The three lists
            // filled below run in parallel: entry i of each belongs to the same page.
            KtGroupRecord record{rowId(item), group->groupName(), top, {}, {}, {}};
            for (int child = 0; child < item->childCount(); ++child) {
                QTreeWidgetItem* page = item->child(child);
                if (KtThumbnailWidget* row = pageWidget(page)) {
                    record.slideIds.append(rowId(page));
                    record.notes.append(noteOf(page));
                    record.thumbnails.append(row->getThumbnail());
                }
                if (page == current) {
                    currentRemoved = true;
                    // The group itself is not in the list yet. With groups 0 and 2 checked and the
                    // current page in 2, this gives 2 - 1 = 1, the index that former group 3 has
                    // after the removal.
                    currentGroupPosition = top - removed.size();   // where the groups after it move to
                }
            }
            groups.append(record);
        } else {
            KtThumbnailWidget* row = pageWidget(item);
            if (!row || !row->isChecked())
                continue;
            pages.append(KtPageRecord{QString(), rowId(item), noteOf(item), top});
            currentRemoved = currentRemoved || item == current;
        }
        // Only collected here; taking the item out now would shift the indexes this loop still
        // walks.
        removed.append(item);
    }
    // In a flat tree the signal goes out whenever there is a current row, checked or not; in a
    // grouped one only when a removed group holds the current page.
    if (m_bGrouped ? currentRemoved : current != nullptr)
        emit currentItemDeleted();

    // From the last to the first, so that the recorded positions stay valid; the current-page
    // handler waits, and the page that follows the removed current page is announced once at the end.
    m_bBatchDeleting = true;
    for (int i = removed.size() - 1; i >= 0; --i)
        delete takeTopLevelItem(indexOfTopLevelItem(removed.at(i)));
    m_bBatchDeleting = false;
    // In a flat tree the view has already chosen another current row by itself; in a grouped one
    // the page is searched from the position worked out above.
    if (currentRemoved)
        announceCurrentItem(m_bGrouped ? pageFromGroup(currentGroupPosition) : currentItem());
    renumberPages();
}

// Names "Group 2", "group 7" and "Lesson 9" give 7: case is ignored and other names are skipped.
// "Group 3b" counts as 0, since the whole rest must be a number. Gaps are not filled, and the
// prefix is the translated word, so names in another language do not count.
int KtThumnailTreeWidget::highestGroupNumber() const
{
    const QString prefix = tr("Group") + QLatin1Char(' ');
    int highest = 0;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        const KtGroupEditWidget* group = groupWidget(topLevelItem(top));
        const QString name = group ? group->groupName() : QString();
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            highest = qMax(highest, name.mid(prefix.size()).toInt());   // 0 when no number
    }
    return highest;
}

// strID2 and strName2 describe the new group, whose item is returned. strID and strName matter
// only for the first grouping, when they describe the group that takes in the existing pages.
// Empty arguments are filled in: flat pages p1 p2 become "Default" with both pages and an empty
// "Group 1".
QTreeWidgetItem* KtThumnailTreeWidget::onAddGroup(QString strID, QString strName, QString strID2, QString strName2)
{
    if (strID2.isEmpty())
        strID2 = createUuidString();
    if (m_bGrouped) {
        if (strName2.isEmpty())
            strName2 = QStringLiteral("%1 %2").arg(tr("Group")).arg(highestGroupNumber() + 1);
        // After the current page's group; after the last group when nothing is current.
        QTreeWidgetItem* current = currentItem();
        // The current row may be a page, whose parent is the group, or a group header itself.
        QTreeWidgetItem* currentGroup = !current ? nullptr : current->parent() ? current->parent() : current;
        const int index = currentGroup ? indexOfTopLevelItem(currentGroup) + 1 : topLevelItemCount();
        QTreeWidgetItem* item = addGroupItem(strID2, strName2, index);
        expandItem(item);
        emit addGroup(strID2, strName2, index);
        renumberPages();
        return item;
    }

    // The first grouping: every page goes into the first group, an empty second group follows.
    QList<QPixmap> thumbnails;
    QStringList ids;
    QStringList notes;
    // clear() destroys every item, so the current page is remembered by index. The index stays
    // right because all pages enter the first group in their old order.
    const int currentPosition = currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = topLevelItem(top);
        const KtThumbnailWidget* row = pageWidget(item);
        // A row without a widget still adds a null picture, which keeps the three lists equally
        // long for the loop that rebuilds the pages.
        thumbnails.append(row ? row->getThumbnail() : QPixmap());
        ids.append(rowId(item));
        notes.append(noteOf(item));
    }
    emit currentItemDeleted();
    clear();
    if (strID.isEmpty())
        strID = createUuidString();
    if (strName.isEmpty())
        strName = tr("Default");
    QTreeWidgetItem* first = addGroupItem(strID, strName, 0);
    // Set before the pages go in, so that code running during their insertion already sees a
    // grouped tree.
    m_bGrouped = true;
    for (int j = 0; j < ids.size(); ++j) {
        QTreeWidgetItem* page = addPageItem(first, j, thumbnails.at(j), true);
        page->setData(0, Qt::WhatsThisRole, ids.at(j));
        page->setData(0, Qt::StatusTipRole, notes.at(j));
    }
    if (strName2.isEmpty())
        strName2 = tr("Group 1");
    QTreeWidgetItem* second = addGroupItem(strID2, strName2, 1);
    expandItem(second);
    if (ids.size() == 2)
        refreshItemThumbnail(first->child(0));
    QTreeWidgetItem* formerCurrent = currentPosition >= 0 ? first->child(currentPosition) : nullptr;
    if (formerCurrent)
        setCurrentItem(formerCurrent);
    emit firstAddGroup(strID, strName, strID2, strName2);
    refreshItemThumbnail(formerCurrent);
    renumberPages();
    return second;
}

void KtThumnailTreeWidget::onDeleteGroup()
{
    // The row may go while the question is open.
    QPointer<KtGroupEditWidget> row = groupWidget(senderGroupItem());
    if (!row)
        return;
    const QString name = row->groupName();
    const int answer =
        KtQuestion::ask(tr("To confirm the deletion of %1?").arg(name), KtMsgBox::YesNo, tr("Delete a group"));
    // Fetched through the guarded widget only now, because an item pointer kept from before the
    // question could dangle. The item must also still be a top-level row.
    QTreeWidgetItem* item = row ? row->treeItem() : nullptr;
    if (answer != QMessageBox::Yes || !item || indexOfTopLevelItem(item) < 0)
        return;
    const QString groupId = rowId(item);
    const int index = indexOfTopLevelItem(item);
    QStringList ids;
    QStringList notes;
    QList<QPixmap> thumbnails;
    bool holdsCurrent = false;
    for (int child = 0; child < item->childCount(); ++child) {
        QTreeWidgetItem* page = item->child(child);
        const KtThumbnailWidget* pageRow = pageWidget(page);
        if (!pageRow)
            continue;
        ids.append(rowId(page));
        notes.append(noteOf(page));
        thumbnails.append(pageRow->getThumbnail());
        holdsCurrent = holdsCurrent || page == currentItem();
    }
    if (holdsCurrent)
        emit currentItemDeleted();
    delete takeTopLevelItem(index);
    if (holdsCurrent) {
        // The following group has moved up to the removed one's index: after group 1 of 0, 1, 2 is
        // gone, the search starts at former group 2.
        if (QTreeWidgetItem* next = pageFromGroup(index))
            setCurrentItem(next);
    }
    renumberPages();
    // Deleting the group item destroyed its pages as well, so the signal carries the ids, notes
    // and pictures collected beforehand.
    emit deleteGroup(groupId, name, index, ids, notes, thumbnails);
}
