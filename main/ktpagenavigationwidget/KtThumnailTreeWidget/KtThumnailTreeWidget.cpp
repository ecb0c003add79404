/*
 * Keeps the pages as tree items, either flat or one level down under group headers, numbers them
 * in order and announces the current one. An item carries its id and note in data roles and shows
 * itself through a row widget, whose signals come back to slots here. Adding a page ends in
 * renumberPagesFrom, which updates the row numbers, the current page number and the page count
 * together. A change of the current item runs through onCurrentItemChanged, which moves the tool
 * box to the new page and emits its view. Thumbnails are rendered from a page's slide and saved
 * under the page's id.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "core/IToolManager.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeLog.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "canvas/Slide.h"

#include <QFileInfo>
#include <QFrame>
#include <QGraphicsView>
#include <QHeaderView>
#include <QMetaObject>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

// The construction, the rows, numbering, the current page, group headers, check mode and the
// page pictures. Editing is in KtThumnailTreeWidgetEditing.cpp, drag and drop and touch scrolling
// in KtThumnailTreeWidgetDragDrop.cpp.

KtThumnailTreeWidget::KtThumnailTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    // Queued signals look up their argument types by name, so the list has to be registered before
    // it can travel through one.
    qRegisterMetaType<QList<QPixmap>>("QList<QPixmap>");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    header()->hide();
    // Zero indentation leaves no room for the tree's own branch arrows; the group headers show
    // theirs instead.
    setIndentation(0);

    connect(this, &QTreeWidget::currentItemChanged, this, &KtThumnailTreeWidget::onCurrentItemChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &KtThumnailTreeWidget::onItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &KtThumnailTreeWidget::onItemCollapsed);

    // The tree draws no selection or hover of its own: the current page shows through its row.
    setStyleSheet(QLatin1String(PageTree::kTreeStyle));

    // The drop line: 10 pixels on the vertical middle of a 100 x 30 frame, placed by the drag.
    m_pDropIndicator = new QFrame(this);
    m_pDropIndicator->setObjectName(QLatin1String(PageTree::kDropIndicatorName));
    m_pDropIndicator->setStyleSheet(QLatin1String(PageTree::kDropIndicatorStyle));
    m_pDropIndicator->setFrameShape(QFrame::HLine);
    m_pDropIndicator->setLineWidth(10);
    // The frame lies over the rows and would otherwise take the mouse events meant for the row
    // beneath it.
    m_pDropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDropIndicator->resize(100, 30);
    m_pDropIndicator->hide();

    setFocusPolicy(Qt::NoFocus);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &KtThumnailTreeWidget::onScrollRangChanged);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Touches on the rows climb to the tree, the first widget that takes them (two-finger scrolling).
    setAttribute(Qt::WA_AcceptTouchEvents);
}

KtThumnailTreeWidget::~KtThumnailTreeWidget()
{
    // The base classes take the rows down once this part is gone (a group name edit still reports
    // its focus-out then): nothing they emit may reach this object's slots any more.
    disconnect(this, nullptr, this, nullptr);
    verticalScrollBar()->disconnect(this);
    // setItemWidget makes the rows direct children of the viewport, so they can be found here
    // without going through the items.
    for (QWidget* row : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        row->disconnect(this);
}

// The id sits in the WhatsThis role for groups and pages alike, and noteOf reads the note from the
// StatusTip role. Neither function checks for null, so the caller has to pass a real item.
QString KtThumnailTreeWidget::rowId(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::WhatsThisRole).toString();
}

QString KtThumnailTreeWidget::noteOf(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::StatusTipRole).toString();
}

// Clearing the tree resets the view, and the old items are gone afterwards. Dropping the two
// remembered pointers keeps later code from using or comparing a dead item.
void KtThumnailTreeWidget::reset()
{
    QTreeWidget::reset();
    m_pPressedItem = nullptr;
    m_pDeletingItem = nullptr;
}

// Gives null for a null item, for a group header and for an item whose row is not set yet. Callers
// use this to pass over headers without asking for the kind of item first.
KtThumbnailWidget* KtThumnailTreeWidget::pageWidget(QTreeWidgetItem* item) const
{
    return item ? qobject_cast<KtThumbnailWidget*>(itemWidget(item, 0)) : nullptr;
}

KtGroupEditWidget* KtThumnailTreeWidget::groupWidget(QTreeWidgetItem* item) const
{
    return item ? qobject_cast<KtGroupEditWidget*>(itemWidget(item, 0)) : nullptr;
}

// Works only in a slot that a group row's signal has called directly, because it depends on
// sender(). With another sender the result is null.
QTreeWidgetItem* KtThumnailTreeWidget::senderGroupItem() const
{
    const auto* row = qobject_cast<const KtGroupEditWidget*>(sender());
    // Compared before it is used: the item of a row waiting for deletion is gone.
    QTreeWidgetItem* item = row ? row->treeItem() : nullptr;
    return item && indexOfTopLevelItem(item) >= 0 ? item : nullptr;
}

bool KtThumnailTreeWidget::isPageItem(const QTreeWidgetItem* item) const
{
    return item && (!m_bGrouped || item->parent());
}

QTreeWidgetItem* KtThumnailTreeWidget::currentPageItem() const
{
    QTreeWidgetItem* current = currentItem();
    return isPageItem(current) ? current : nullptr;
}

// The list follows the page numbers: index 0 holds page 1. It is a snapshot of pointers, so it
// must not be used further once an item in it has been deleted.
QList<QTreeWidgetItem*> KtThumnailTreeWidget::pageItems() const
{
    QList<QTreeWidgetItem*> pages;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = topLevelItem(top);
        if (!m_bGrouped) {
            pages.append(item);
            continue;
        }
        for (int child = 0; child < item->childCount(); ++child)
            pages.append(item->child(child));
    }
    return pages;
}

QString KtThumnailTreeWidget::groupIdOf(const QTreeWidgetItem* page) const
{
    return m_bGrouped && page->parent() ? rowId(page->parent()) : QString();
}

// Finds the page nearest to a group position when groups may be empty: the first page at or after
// topIndex, otherwise the last page before it. With groups of 2, 0 and 0 pages and topIndex 1, the
// forward search finds nothing, the backward one starts at group 0 and returns its second page.
// topIndex may lie outside the range, and null means that no group has a page.
QTreeWidgetItem* KtThumnailTreeWidget::pageFromGroup(int topIndex) const
{
    for (int top = qMax(0, topIndex); top < topLevelItemCount(); ++top) {
        if (topLevelItem(top)->childCount() > 0)
            return topLevelItem(top)->child(0);
    }
    for (int top = qMin(topIndex, topLevelItemCount()) - 1; top >= 0; --top) {
        QTreeWidgetItem* group = topLevelItem(top);
        if (group->childCount() > 0)
            return group->child(group->childCount() - 1);
    }
    return nullptr;
}

// The handler gets null as the previous item, so it neither captures the page left behind nor
// hides its tool box. With a null item the tree is left without a current row and the handler does
// not run.
void KtThumnailTreeWidget::announceCurrentItem(QTreeWidgetItem* item)
{
    {
        // The view may have made the row current while the handler waited: start from none, so
        // that making it current runs the handler.
        const QSignalBlocker blocker(this);
        setCurrentItem(nullptr);
    }
    if (item)
        setCurrentItem(item);
}

QTreeWidgetItem* KtThumnailTreeWidget::addGroupItem(const QString& groupId, const QString& groupName, int index)
{
    auto* item = new QTreeWidgetItem;
    item->setData(0, Qt::SizeHintRole, QSize(PageTree::kGroupRowWidth, PageTree::kGroupRowHeight));
    item->setData(0, Qt::WhatsThisRole, groupId);
    // An index out of range is clamped: in a tree of 3 groups, -1 becomes 0 and 10 becomes 3, the
    // end.
    insertTopLevelItem(qBound(0, index, topLevelItemCount()), item);

    const int side = scaledSingle(20);
    KtSvgTransformPng* svg = KtSvgTransformPng::instance();
    auto* row = new KtGroupEditWidget(svg->toPixmap(QLatin1String(PageTree::kArrowDownSvg), QSize(side, side)),
                                      svg->toPixmap(QLatin1String(PageTree::kArrowRightSvg), QSize(side, side)));
    row->setGroupName(groupName);
    connect(row, &KtGroupEditWidget::changeCheckedState, this, &KtThumnailTreeWidget::onChangeCheckedState);
    connect(row, &KtGroupEditWidget::clicked, this, &KtThumnailTreeWidget::onGroupClicked);
    connect(row, &KtGroupEditWidget::deleteGroup, this, &KtThumnailTreeWidget::onDeleteGroup);
    connect(row, &KtGroupEditWidget::changeGroupName, this, &KtThumnailTreeWidget::onChangeGroupName);
    // The item has to be in the tree by now, since a widget can be set only on an item the view
    // knows.
    setItemWidget(item, 0, row);
    // The row keeps its item so that senderGroupItem can get from a signal back to the group.
    row->setTreeItem(item);
    return item;
}

// The group has to be null in a flat tree and a header in a grouped one, because numbering and
// pageItems go by m_bGrouped and would take a stray top-level page for a group. The new item has
// no id or note yet; rowId and noteOf return empty strings until they are set.
QTreeWidgetItem* KtThumnailTreeWidget::addPageItem(QTreeWidgetItem* group, int index, const QPixmap& thumbnail,
                                                   bool scaleThumbnail)
{
    auto* item = new QTreeWidgetItem;
    if (group)
        group->insertChild(qBound(0, index, group->childCount()), item);
    else
        insertTopLevelItem(qBound(0, index, topLevelItemCount()), item);

    auto* row = new KtThumbnailWidget(thumbnail, scaleThumbnail);
    // onScrollRangChanged narrows the existing rows just once, so a row added later has to take
    // the narrow width here.
    if (m_bRowsNarrowed)
        row->setFixedWidth(scaledWidth(PageTree::kNarrowRowWidth));
    // The item has no size hint of its own; the view takes its height from the fixed height of
    // this widget.
    row->setFixedHeight(scaledHeight(PageTree::kPageRowHeight));
    connect(row, &KtThumbnailWidget::addItem, this, QOverload<>::of(&KtThumnailTreeWidget::onAddItem));
    connect(row, &KtThumbnailWidget::addWhiteItem, this, &KtThumnailTreeWidget::onAddWhiteItem);
    connect(row, &KtThumbnailWidget::addBlackItem, this, &KtThumnailTreeWidget::onAddBlackItem);
    connect(row, &KtThumbnailWidget::addSnapItem, this, &KtThumnailTreeWidget::onAddSnapItem);
    connect(row, &KtThumbnailWidget::deleteItem, this, &KtThumnailTreeWidget::onDeleteItem);
    connect(row, &KtThumbnailWidget::cutItem, this, &KtThumnailTreeWidget::onCutItem);
    connect(row, &KtThumbnailWidget::copyItem, this, &KtThumnailTreeWidget::onCopyItem);
    connect(row, &KtThumbnailWidget::pasteItem, this, &KtThumnailTreeWidget::onPasteItem);
    connect(row, &KtThumbnailWidget::insertBeforeItem, this, &KtThumnailTreeWidget::onInsertBeforeItem);
    connect(row, &KtThumbnailWidget::insertAfterItem, this, &KtThumnailTreeWidget::onInsertAfterItem);
    connect(row, &KtThumbnailWidget::insertSnapItem, this, &KtThumnailTreeWidget::onInsertSnapItem);
    connect(row, &KtThumbnailWidget::duplicateItem, this, &KtThumnailTreeWidget::onDuplicateItem);
    connect(row, &KtThumbnailWidget::changeToProperty, this, &KtThumnailTreeWidget::changeToProperty);
    connect(row, &KtThumbnailWidget::changeCheckedState, this, &KtThumnailTreeWidget::onChangeCheckedState);
    connect(row, &KtThumbnailWidget::changeNote, this, &KtThumnailTreeWidget::changeNote);
    // Has to come before the numbering, which reaches a row through its item and would leave this
    // one at its initial number 1.
    setItemWidget(item, 0, row);
    // The rows before the new one keep their numbers: filling a tree page by page numbers each
    // row once instead of every row at every addition.
    renumberPagesFrom(pagePosition(item));
    // A collapsed group opens; the view lays out the new row itself before it next shows or
    // measures a row (laying out every row at every addition made filling a tree quadratic).
    if (group)
        expandItem(group);
    return item;
}

// Placing the row widgets is put off until control returns to the event loop, and the flag merges
// the requests made until then: fifty of them give one layout. With this as the context object,
// the queued call is dropped if the tree is destroyed first.
void KtThumnailTreeWidget::updateEditorGeometries()
{
    if (m_bRowGeometriesPending)
        return;
    m_bRowGeometriesPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the base call, so that a request made during the layout is queued
            // again and not lost.
            m_bRowGeometriesPending = false;
            QTreeWidget::updateEditorGeometries();
        },
        Qt::QueuedConnection);
}

// Zero-based position among the pages of the whole tree. With groups of 3 and 4 pages, the second
// page of the second group is at 3 + 1 = 4 and so carries number 5. The const_cast is there
// because Qt's index lookups take a non-const pointer; the item is not changed.
int KtThumnailTreeWidget::pagePosition(const QTreeWidgetItem* page) const
{
    auto* row = const_cast<QTreeWidgetItem*>(page);
    if (!m_bGrouped || !page->parent())
        return indexOfTopLevelItem(row);
    QTreeWidgetItem* group = page->parent();
    int before = 0;
    for (int top = 0; top < topLevelItemCount() && topLevelItem(top) != group; ++top)
        before += topLevelItem(top)->childCount();
    return before + group->indexOfChild(row);
}

// Numbers the pages from the zero-based position first and recounts them all. Rows before first
// must already have the right numbers. The count signal goes out even if nothing has changed.
void KtThumnailTreeWidget::renumberPagesFrom(int first)
{
    const QTreeWidgetItem* current = currentItem();
    auto numberRow = [&](QTreeWidgetItem* page, int number) {
        if (KtThumbnailWidget* row = pageWidget(page))
            row->changePageNumber(number);
        // The current page may have moved without a change of the current item, so its number is
        // corrected here.
        if (page == current)
            m_nCurrentPage = number;
    };
    if (!m_bGrouped) {
        m_nPageCount = topLevelItemCount();
        for (int top = qMax(0, first); top < m_nPageCount; ++top)
            numberRow(topLevelItem(top), top + 1);
    } else {
        int number = 0;
        for (int top = 0; top < topLevelItemCount(); ++top) {
            QTreeWidgetItem* group = topLevelItem(top);
            // The groups wholly before the first row to number are counted, not visited.
            if (number + group->childCount() <= first) {
                number += group->childCount();
                continue;
            }
            for (int child = 0; child < group->childCount(); ++child, ++number)
                if (number >= first)
                    numberRow(group->child(child), number + 1);
        }
        m_nPageCount = number;
    }
    emit changePageCount(m_nCurrentPage, m_nPageCount);
}

void KtThumnailTreeWidget::renumberPages()
{
    renumberPagesFrom(0);
}

void KtThumnailTreeWidget::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // While a batch is being deleted, the current item can move onto rows that are themselves
    // about to go; none of these moves is announced.
    if (m_bBatchDeleting)
        return;
    // A page left while ruler items exist is rendered again with them hidden, so that its
    // thumbnail does not show them.
    if (isPageItem(previous) && IToolManager::instance() && IToolManager::instance()->hasRulerItems())
        captureRulerFreeThumbnail(previous);
    if (!current)
        return;
    if (!isPageItem(current)) {
        // A group header was clicked: the page that was current stays current.
        if (!previous || previous == m_pDeletingItem || !isPageItem(previous))
            return;
        emit moveChangePage(true);
        // This call runs the handler again, with the page as current and the header as previous.
        // changePage is therefore emitted between the two moveChangePage signals, which lets a
        // receiver tell a return to the same page from a real change.
        setCurrentItem(previous);
        emit moveChangePage(false);
        return;
    }
    showCurrentPage(current);
    // The tool box also marks the current page, so a row that kept it would stay highlighted
    // beside the new one.
    if (KtThumbnailWidget* row = isPageItem(previous) ? pageWidget(previous) : nullptr)
        row->setToolBoxVisible(false);
    emit changePageCount(m_nCurrentPage, m_nPageCount);
}

void KtThumnailTreeWidget::showCurrentPage(QTreeWidgetItem* current)
{
    KtThumbnailWidget* row = pageWidget(current);
    if (!row)
        return;
    // The number is read from the row, so the rows have to be renumbered before a page is shown as
    // current.
    m_nCurrentPage = row->getPageNumber();
    row->setToolBoxVisible(true);
    emit changePage(row->getGraphicsView(), rowId(current), noteOf(current));
}

void KtThumnailTreeWidget::captureRulerFreeThumbnail(QTreeWidgetItem* previous)
{
    const QString file = captureThumbnail(previous);
    // An empty name means that nothing was rendered or saved; the row then keeps its old picture.
    if (KtThumbnailWidget* row = file.isEmpty() ? nullptr : pageWidget(previous))
        row->setThumbnail(QPixmap(file));
}

void KtThumnailTreeWidget::onItemExpanded(QTreeWidgetItem* item)
{
    if (KtGroupEditWidget* row = groupWidget(item))
        row->showExpanded();
}

void KtThumnailTreeWidget::onItemCollapsed(QTreeWidgetItem* item)
{
    if (KtGroupEditWidget* row = groupWidget(item))
        row->showCollapsed();
}

void KtThumnailTreeWidget::onGroupClicked()
{
    QTreeWidgetItem* item = senderGroupItem();
    KtGroupEditWidget* row = groupWidget(item);
    if (!row)
        return;
    // The row's own state decides, and the row is also set directly. The arrow then follows the
    // click even when the view's state does not change and it emits no expanded or collapsed
    // signal.
    if (row->isExpanded()) {
        collapseItem(item);
        row->showCollapsed();
    } else {
        expandItem(item);
        row->showExpanded();
    }
}

void KtThumnailTreeWidget::onChangeGroupName(QString name)
{
    // A name reported by a row whose group has already left the tree is dropped.
    if (QTreeWidgetItem* item = senderGroupItem())
        emit changeGroupName(rowId(item), name);
}

// checkPolicy 0 unchecks the rows, 1 checks them, and 2 checks just the current page, or its group
// in a grouped tree; without a current page, 2 checks none. Another value leaves the check boxes
// as they are, but the pages of a grouped tree still get the flag and the tool boxes still change.
void KtThumnailTreeWidget::setCheckMode(bool on, int checkPolicy)
{
    m_bCheckMode = on;
    QTreeWidgetItem* currentPage = currentPageItem();
    const QTreeWidgetItem* checkedRow = !currentPage ? nullptr : m_bGrouped ? currentPage->parent() : currentPage;
    const bool policyKnown = checkPolicy >= 0 && checkPolicy <= 2;
    const auto checkedFor = [&](const QTreeWidgetItem* row) {
        return checkPolicy == 1 || (checkPolicy == 2 && row == checkedRow);
    };
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = topLevelItem(top);
        if (m_bGrouped) {
            if (KtGroupEditWidget* group = groupWidget(item); group && policyKnown)
                group->setCheckMode(on, checkedFor(item));
            // Pages of a grouped tree are checked by their group: the flag alone, no check box.
            for (int child = 0; child < item->childCount(); ++child) {
                if (KtThumbnailWidget* page = pageWidget(item->child(child)))
                    page->setCheckModeFlag(on);
            }
        } else if (KtThumbnailWidget* page = pageWidget(item); page && policyKnown) {
            page->setCheckMode(on, checkedFor(item));
        }
    }
    // Check mode takes away the tool box and with it the highlight; leaving it gives both back to
    // the current page alone.
    if (on) {
        for (QTreeWidgetItem* page : pageItems()) {
            if (KtThumbnailWidget* row = pageWidget(page); row && row->isToolBoxVisible())
                row->setToolBoxVisible(false);
        }
    } else if (KtThumbnailWidget* row = pageWidget(currentPage)) {
        row->setToolBoxVisible(true);
    }
}

// Works out afresh whether the rows are all checked, so the argument is not needed. It runs once
// for each row that changes: checking three unchecked pages in turn reports false, false, true. A
// tree without rows reports true.
void KtThumnailTreeWidget::onChangeCheckedState(bool)
{
    bool all = true;
    if (m_bGrouped) {
        for (int top = 0; top < topLevelItemCount(); ++top) {
            if (KtGroupEditWidget* group = groupWidget(topLevelItem(top)))
                all = all && group->isChecked();
        }
    } else {
        for (QTreeWidgetItem* page : pageItems()) {
            if (KtThumbnailWidget* row = pageWidget(page))
                all = all && row->isChecked();
        }
    }
    emit changeCheckedState(all);
}

void KtThumnailTreeWidget::onScrollRangChanged(int, int)
{
    // The first time the scroll bar comes and goes, the rows make room for it, for good.
    if (m_bRowsNarrowed)
        return;
    // Group headers yield no page widget here and keep their width.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (KtThumbnailWidget* row = pageWidget(*it))
            row->setFixedWidth(scaledWidth(PageTree::kNarrowRowWidth));
    }
    m_bRowsNarrowed = true;
}

// Returns the path of the saved picture, or an empty string when the page has no slide with a
// background or when rendering or saving fails.
QString KtThumnailTreeWidget::captureThumbnail(QTreeWidgetItem* item)
{
    const KtThumbnailWidget* row = pageWidget(item);
    QGraphicsView* view = row ? row->getGraphicsView() : nullptr;
    auto* slide = view ? qobject_cast<Slide*>(view->scene()) : nullptr;
    if (!slide || !slide->backgroundItem())
        return QString();
    IToolManager* tools = IToolManager::instance();
    if (tools) {
        // The ruler items are hidden on the live slide for the rendering. Their visibility has to
        // be restored before the first return below, or a failed rendering would leave them
        // hidden.
        tools->saveRulerItemsVisibility();
        tools->setRulerItemsVisible(false);
    }
    const QImage picture = KtPagePicture::render(slide);
    if (tools)
        tools->restoreRulerItemsVisibility();
    if (picture.isNull())
        return QString();
    const Result<QString> saved = KtPagePicture::save(picture, m_strThumbnailDir, rowId(item));
    if (!saved) {
        qCWarning(lcPageTree).noquote() << saved.error();
        return QString();
    }
    qCDebug(lcPageTree) << "saved thumbnail picture name:" << saved.value();
    return saved.value();
}

// A page with a slide is rendered, saved and shown; one without a scene gets the picture saved
// earlier. Unlike captureThumbnail, it leaves the ruler items as they are.
void KtThumnailTreeWidget::refreshItemThumbnail(QTreeWidgetItem* item)
{
    KtThumbnailWidget* row = pageWidget(item);
    QGraphicsView* view = row ? row->getGraphicsView() : nullptr;
    if (!view)
        return;
    const QString slideId = rowId(item);
    if (!view->scene()) {
        const Result<QString> file = KtPagePicture::filePath(m_strThumbnailDir, slideId);
        // A page that has never been saved has no file, and its row keeps the picture it has.
        // setThumbnail likewise ignores a file that cannot be read as a picture.
        if (file && QFileInfo::exists(file.value()))
            row->setThumbnail(QPixmap(file.value()));
        return;
    }
    auto* slide = qobject_cast<Slide*>(view->scene());
    if (!slide || !slide->backgroundItem())
        return;
    const QImage picture = KtPagePicture::render(slide);
    if (picture.isNull())
        return;
    const Result<QString> saved = KtPagePicture::save(picture, m_strThumbnailDir, slideId);
    if (!saved) {
        qCWarning(lcPageTree).noquote() << saved.error();
        return;
    }
    // Reached only after the save succeeded, so the row does not show a picture that the file
    // lacks.
    row->setThumbnail(QPixmap::fromImage(picture));
}
