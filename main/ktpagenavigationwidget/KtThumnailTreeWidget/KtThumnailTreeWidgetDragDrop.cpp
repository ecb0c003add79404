// The page tree's drag and drop and its two-finger scrolling. A dragged page lands between two
// pages, on a group header (it joins that group) or past the end; a dragged group lands between
// groups. The tree moves its own rows and reports the move, framed by moveChangePage(true) and
// moveChangePage(false). Only drags that this tree started are taken: the drag format is Qt's own
// item-view format, which any item view of any program writes.
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeDragData.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeLog.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QScrollBar>
#include <QTouchEvent>

namespace {

// a / b rounded up; a divisor of 0 counts as 1, so that a start on the tree's edge is no fault.
int divideRoundingUp(int a, int b)
{
    if (b == 0)
        b = 1;
    return a / b + (a % b != 0 ? 1 : 0);
}

bool carriesTreeRows(const QMimeData* data)
{
    return data && data->hasFormat(QLatin1String(PageTree::kDragFormat));
}

} // namespace

void KtThumnailTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bInMultiTouching)
        return;
    if (m_bCheckMode) {
        // The rows toggle their own check boxes; the current page stays.
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_bLeftPressed = true;
        m_pressPoint = event->pos();
        m_pPressedItem = itemAt(event->pos());
    }
    QTreeWidget::mousePressEvent(event);
}

void KtThumnailTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bInMultiTouching)
        return;
    m_bLeftPressed = false;
    // A drag is over by the release; a later drop has no source.
    m_pPressedItem = nullptr;
    QTreeWidget::mouseReleaseEvent(event);
}

void KtThumnailTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The view's own move handling (selection by dragging, its own drags) never runs.
    if (m_bInMultiTouching)
        return;
    if (m_bCheckMode) {
        event->accept();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)
        || (event->pos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    qCDebug(lcPageTree) << "m_bInMultiTouching:" << (m_bInMultiTouching ? "true" : "false");
    if (!m_bLeftPressed || !m_pPressedItem)
        return;
    startAutoScroll(event->pos());
    startItemDrag(m_pPressedItem);
}

void KtThumnailTreeWidget::startAutoScroll(const QPoint& p)
{
    m_lastPoint = p;
    m_startPoint = p;
    const int slider = verticalScrollBar()->sliderPosition();
    const int maximum = verticalScrollBar()->maximum();
    m_dUpFactor = divideRoundingUp(slider, p.y());
    m_dDownFactor = divideRoundingUp(maximum - slider, height() - p.y());
}

void KtThumnailTreeWidget::startItemDrag(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QMimeData* data = nullptr;
    QPixmap picture;
    if (isPageItem(item)) {
        m_bDraggingGroup = false;
        if (KtThumbnailWidget* row = pageWidget(item)) {
            const int w = row->width();
            const int h = row->height();
            picture = row->grab(QRect(QPoint(12, 12), QPoint(w - 13, h - 1)))
                          .scaled((w - 24) / 2, (h - 12) / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int position = item->parent() ? item->parent()->indexOfChild(item) : indexOfTopLevelItem(item);
            data = KtPageTreeDragData::toMimeData(
                KtPageDragData{row->getThumbnail(), groupIdOf(item), rowId(item), noteOf(item), position});
        }
    } else {
        // Groups are moved among collapsed groups; a drop gives each its state back.
        m_groupExpanded.clear();
        for (int top = 0; top < topLevelItemCount(); ++top)
            m_groupExpanded.insert(rowId(topLevelItem(top)), topLevelItem(top)->isExpanded());
        m_bDraggingGroup = true;
        collapseAll();
        if (QWidget* widget = itemWidget(item, 0)) {
            const int w = widget->width();
            const int h = widget->height();
            picture = widget->grab(QRect(QPoint(0, 12), QPoint(w - 1, h - 1))).scaledToWidth(w / 2, Qt::FastTransformation);
            if (KtGroupEditWidget* row = groupWidget(item))
                data = KtPageTreeDragData::toMimeData(KtGroupDragData{rowId(item), row->groupName()});
        }
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data ? data : new QMimeData);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    m_pDrag = drag;
    execDrag(drag);
    m_pDrag = nullptr;
    // Whatever the drag's end (dropped, cancelled), its source is no longer pressed.
    m_bLeftPressed = false;
    m_pPressedItem = nullptr;
}

Qt::DropAction KtThumnailTreeWidget::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

bool KtThumnailTreeWidget::isOwnDrag(const QDropEvent* event) const
{
    // The drag manager names the source of a drag within this program; a drag that this tree is
    // running is also known by the data it carries.
    return event->source() == this || (m_pDrag && event->mimeData() == m_pDrag->mimeData());
}

void KtThumnailTreeWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    for (QTreeWidgetItem* item = m_pPressedItem; item; item = item->parent()) {
        const QModelIndex index = indexFromItem(item);
        if (index.parent() == parent && index.row() >= start && index.row() <= end) {
            m_pPressedItem = nullptr;
            break;
        }
    }
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void KtThumnailTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesTreeRows(event->mimeData()) && isOwnDrag(event))
        event->accept();
    else
        event->ignore();
}

void KtThumnailTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_pDropIndicator->hide();
    event->accept();
}

QTreeWidgetItem* KtThumnailTreeWidget::dropTarget(const QPoint& p) const
{
    if (QTreeWidgetItem* under = itemAt(p))
        return under;
    // Below the last row: the last page of an expanded last group, else the last row.
    QTreeWidgetItem* last = topLevelItemCount() > 0 ? topLevelItem(topLevelItemCount() - 1) : nullptr;
    if (m_bGrouped && last && last->isExpanded() && last->childCount() > 0)
        return last->child(last->childCount() - 1);
    return last;
}

void KtThumnailTreeWidget::placeDropIndicator(QTreeWidgetItem* target, const QPoint& p, bool rowUnderPointer)
{
    const QRect rect = visualItemRect(target);
    const int top = rect.top();
    const int bottom = rect.bottom();
    if (!rowUnderPointer || (m_bGrouped && !target->parent() && !m_bDraggingGroup)) {
        // Past the end the drop goes below the last row, as the line shows; a page dropped on a
        // group header always goes into that group.
        m_bDropBelow = true;
    } else {
        m_bDropBelow = p.y() > top + (bottom - top + 1) / 2;
    }
    const int line = m_bDropBelow ? bottom : top;
    // The 10-pixel line lies 15 pixels below the frame's top: centred on the row's edge.
    m_pDropIndicator->move((width() - m_pDropIndicator->width()) / 2, line - 15);
}

bool KtThumnailTreeWidget::dropMoves(QTreeWidgetItem* target) const
{
    const QTreeWidgetItem* source = m_pPressedItem;
    if (!target || target == source)
        return false;
    const int side = m_bDropBelow ? 1 : -1;
    if (m_bDraggingGroup || !m_bGrouped)
        return topLevelItem(indexOfTopLevelItem(target) + side) != source;
    if (QTreeWidgetItem* group = target->parent()) {
        const int neighbour = group->indexOfChild(target) + side;
        return neighbour < 0 || neighbour >= group->childCount() || group->child(neighbour) != source;
    }
    // A page on a group header: first page of an expanded group, last of a collapsed one.
    if (target->childCount() == 0)
        return true;
    return (target->isExpanded() ? target->child(0) : target->child(target->childCount() - 1)) != source;
}

void KtThumnailTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The view's own edge auto-scroll and drop indicator stay off: the line frame is the marker.
    if (!carriesTreeRows(event->mimeData()) || !isOwnDrag(event)) {
        event->ignore();
        return;
    }
    const QPoint p = event->pos();
    QTreeWidgetItem* under = itemAt(p);
    const int dy = p.y() - m_lastPoint.y();
    m_lastPoint = p;
    const double factor = m_startPoint.y() >= p.y() ? m_dUpFactor : m_dDownFactor;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(dy * factor));

    QTreeWidgetItem* target = under ? under : dropTarget(p);
    if (target)
        placeDropIndicator(target, p, under != nullptr);
    m_pDropIndicator->setVisible(dropMoves(target));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KtThumnailTreeWidget::dropEvent(QDropEvent* event)
{
    emit moveChangePage(true);
    const bool own = carriesTreeRows(event->mimeData()) && isOwnDrag(event);
    std::optional<KtGroupDragData> group;
    std::optional<KtPageDragData> page;
    if (own && m_bDraggingGroup)
        group = KtPageTreeDragData::readGroup(event->mimeData());
    else if (own)
        page = KtPageTreeDragData::readPage(event->mimeData());
    QTreeWidgetItem* source = m_pPressedItem;
    QTreeWidgetItem* target = dropTarget(event->pos());
    if ((!group && !page) || !source || !target || target == source || m_pDropIndicator->isHidden()) {
        // Foreign data, no source, or a place where the line showed no move: nothing moves.
        event->ignore();
        emit moveChangePage(false);
        return;
    }
    m_pDropIndicator->hide();
    if (group)
        dropGroup(source, target, *group);
    else
        dropPage(source, target, *page);
    renumberPages();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    delete source;
    m_pPressedItem = nullptr;
    // Accepted, the base handling moves nothing; it ends the view's drag state.
    QTreeWidget::dropEvent(event);
    emit moveChangePage(false);
}

void KtThumnailTreeWidget::dropGroup(QTreeWidgetItem* source, QTreeWidgetItem* target, const KtGroupDragData& group)
{
    QTreeWidgetItem* targetGroup = target->parent() ? target->parent() : target;
    const int srcIndex = indexOfTopLevelItem(source);
    const int dstIndex = indexOfTopLevelItem(targetGroup) + (m_bDropBelow ? 1 : 0);

    QList<QPixmap> thumbnails;
    QStringList ids;
    QStringList notes;
    int currentPosition = -1;
    for (int child = 0; child < source->childCount(); ++child) {
        QTreeWidgetItem* page = source->child(child);
        const KtThumbnailWidget* row = pageWidget(page);
        if (!row)
            continue;
        if (page == currentItem())
            currentPosition = ids.size();
        thumbnails.append(row->getThumbnail());
        ids.append(rowId(page));
        notes.append(noteOf(page));
    }
    QTreeWidgetItem* moved = addGroupItem(group.groupId, group.groupName, dstIndex);
    for (int i = 0; i < ids.size(); ++i) {
        QTreeWidgetItem* page = addPageItem(moved, i, thumbnails.at(i), false);
        page->setData(0, Qt::WhatsThisRole, ids.at(i));
        page->setData(0, Qt::StatusTipRole, notes.at(i));
    }
    if (currentPosition >= 0)
        setCurrentItem(moved->child(currentPosition));
    qDeleteAll(source->takeChildren());
    takeTopLevelItem(indexOfTopLevelItem(source));
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = topLevelItem(top);
        item->setExpanded(m_groupExpanded.value(rowId(item), false));
    }
    emit moveGroup(group.groupId, srcIndex);
}

void KtThumnailTreeWidget::dropPage(QTreeWidgetItem* source, QTreeWidgetItem* target, const KtPageDragData& page)
{
    QTreeWidgetItem* group = nullptr;
    int position = 0;
    if (!m_bGrouped) {
        position = indexOfTopLevelItem(target) + (m_bDropBelow ? 1 : 0);
    } else if (target->parent()) {
        group = target->parent();
        position = group->indexOfChild(target) + (m_bDropBelow ? 1 : 0);
    } else {
        // A header: first page of an expanded group, last of a collapsed one.
        group = target;
        position = target->isExpanded() ? 0 : target->childCount();
    }
    QTreeWidgetItem* moved = addPageItem(group, position, page.thumbnail, false);
    moved->setData(0, Qt::WhatsThisRole, page.slideId);
    moved->setData(0, Qt::StatusTipRole, page.note);
    setCurrentItem(moved);
    if (QTreeWidgetItem* parent = source->parent())
        parent->takeChild(parent->indexOfChild(source));
    else
        takeTopLevelItem(indexOfTopLevelItem(source));
    emit movePage(page.groupId, page.sourceIndex, page.slideId, page.note, group ? rowId(group) : QString());
}

bool KtThumnailTreeWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handleTouch(static_cast<QTouchEvent*>(event));
    default:
        return QTreeWidget::event(event);
    }
}

bool KtThumnailTreeWidget::handleTouch(QTouchEvent* event)
{
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    qCDebug(lcPageTree) << "event type:" << event->type() << "count:" << points.size();
    if (event->type() == QEvent::TouchUpdate && points.size() >= 2 && m_bTouchReady) {
        // A two-finger scroll starts; until its end no mouse event selects or drags.
        m_bTouchReady = false;
        m_bInMultiTouching = true;
        QPoint start(qRound(points.first().pos().x()), qRound(points.first().pos().y()));
        if (start.y() == 0)
            start.setY(1);
        startAutoScroll(start);
    }
    if (event->type() == QEvent::TouchEnd) {
        m_bInMultiTouching = false;
        m_bTouchReady = true;
    }
    if (points.size() >= 2) {
        const QTouchEvent::TouchPoint& first = points.first();
        qCDebug(lcPageTree) << "point state:" << first.state();
        if (first.state() == Qt::TouchPointMoved) {
            // The list follows the finger.
            const int d = static_cast<int>(first.pos().y() - m_lastPoint.y());
            m_lastPoint = QPoint(qRound(first.pos().x()), qRound(first.pos().y()));
            verticalScrollBar()->setValue(verticalScrollBar()->value() - d);
        }
    }
    event->accept();
    return true;
}
