/*
 * Manages a list of pages in which each row is a text-less item carrying a KtThumbnailWidget. The
 * widgets' signals come back to the slots here, which act on the current row, change the rows
 * where needed and then emit a signal with the row number, so that the owner can follow in its own
 * pages. When the current row changes, the old row's live view is frozen into a picture and the
 * new row's view is handed out through changePage. Dragging works within one list: the drop
 * inserts a copy, and the source row is removed after the drag ends.
 */
#include "KtThumbnailList.h"

#include "KtGuiWidgetConstants.h"
#include "KtGuiWidgetLog.h"
#include "KtThumbnailWidget.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

namespace {

const QSize kThumbnailSize(230, 150);
const QSize kItemSizeHint(200, 150);
const QSize kDragPictureSize(32, 32);

QPixmap whitePage()
{
    QPixmap page(kThumbnailSize);
    page.fill(Qt::white);
    return page;
}

// What a drag carries: the source row as numbered when the drag began, and its picture.
struct Payload
{
    qint32 row = -1;
    QPixmap thumbnail;
};

// The order and the types written here must match what readPayload reads; qint32 fixes the size of
// the row number.
QByteArray writePayload(const Payload& payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << payload.row << payload.thumbnail;
    return bytes;
}

// False for bytes that do not hold a row and a picture.
bool readPayload(const QByteArray& bytes, Payload* payload)
{
    QDataStream in(bytes);
    in >> payload->row >> payload->thumbnail;
    return in.status() == QDataStream::Ok;
}

} // namespace

struct KtThumbnailList::Private
{
    // Private to this list and separate from the system clipboard. Null until the first cut or
    // copy that finds a picture.
    QPixmap clipboard;
    QPoint pressPosition;
    QPoint dropPosition;
    QFrame* dropIndicator = nullptr;

    // Null for a null item or a row without a thumbnail widget, so callers can pass item(row) or
    // currentItem() unchecked.
    KtThumbnailWidget* rowWidget(const KtThumbnailList* list, QListWidgetItem* item) const
    {
        return item ? qobject_cast<KtThumbnailWidget*>(list->itemWidget(item)) : nullptr;
    }
};

KtThumbnailList::KtThumbnailList(QWidget* parent)
    : QListWidget(parent)
    , d(std::make_unique<Private>())
{
    // A child of the list and not of its viewport, so it is placed in the list's coordinates and
    // does not scroll with the rows.
    d->dropIndicator = new QFrame(this);
    d->dropIndicator->setFrameShape(QFrame::HLine);
    // Keeps the line from taking mouse events meant for the rows beneath it.
    d->dropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->dropIndicator->hide();
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);  // drops are delivered to the view's viewport
    connect(this, &QListWidget::currentItemChanged, this, &KtThumbnailList::onCurrentItemChanged);
    setStyleSheet(QStringLiteral(
        "QListWidget{background:transparent;border: 0px;}QListWidget::item {margin: 5px}"
        "QListWidget::item:selected {border-color:rgb(171,203,240);background-color: rgb(133, 138, 213);"
        "margin: 5px;border-radius:5px;}"));
}

KtThumbnailList::~KtThumbnailList() = default;

// Expects a row from 0 to count(), where count() appends. The item has to be in the list before
// the widget can be attached to it.
void KtThumbnailList::addThumnailItem(int row, QPixmap thumbnail)
{
    insertItem(row, QString());
    QListWidgetItem* added = item(row);
    if (!added)
        return;
    // The view lays the row out by this hint, not by the size of the widget placed on it.
    added->setSizeHint(kItemSizeHint);
    auto* widget = new KtThumbnailWidget(thumbnail, added, this);
    setItemWidget(added, widget);
    connect(widget, &KtThumbnailWidget::addItem, this, &KtThumbnailList::onAddItem);
    connect(widget, &KtThumbnailWidget::deleteItem, this, &KtThumbnailList::onDeleteItem);
    connect(widget, &KtThumbnailWidget::cutItem, this, &KtThumbnailList::onCutItem);
    connect(widget, &KtThumbnailWidget::copyItem, this, &KtThumbnailList::onCopyItem);
    connect(widget, &KtThumbnailWidget::pasteItem, this, &KtThumbnailList::onPasteItem);
    connect(widget, &KtThumbnailWidget::insertBeforeItem, this, &KtThumbnailList::onInsertBeforeItem);
    connect(widget, &KtThumbnailWidget::insertAfterItem, this, &KtThumbnailList::onInsertAfterItem);
    connect(widget, &KtThumbnailWidget::insertSnapItem, this, &KtThumbnailList::onInsertSnapItem);
    connect(widget, &KtThumbnailWidget::duplicateItem, this, &KtThumbnailList::onDuplicateItem);
    connect(widget, &KtThumbnailWidget::changeToProperty, this, &KtThumbnailList::changeToProperty);
}

void KtThumbnailList::changeItemThumbnail(int row, QPixmap thumbnail)
{
    if (KtThumbnailWidget* widget = d->rowWidget(this, item(row)))
        widget->setThumbnail(thumbnail);
}

// Tells the current row's widget whether other rows exist: two rows give true, a single row gives
// false, whatever the flag's name suggests. It has to run after the rows have changed, because it
// reads count().
void KtThumbnailList::changeToolState()
{
    if (KtThumbnailWidget* widget = d->rowWidget(this, currentItem()))
        widget->setOneItemFlag(count() != 1);
}

// Scales the whole scene to fit the thumbnail. A 400 x 300 scene is halved to 200 x 150, which
// leaves 30 of the 230 columns white; a null scene gives a plain white picture.
QImage KtThumbnailList::generateImageFromScene(QGraphicsScene* scene)
{
    QImage image(kThumbnailSize, QImage::Format_RGB32);
    // White first, so that the margins left by a scene of another shape are white too.
    image.fill(Qt::white);
    if (scene) {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, QRectF(image.rect()), scene->sceneRect(), Qt::KeepAspectRatio);
    }
    return image;
}

// The old view is grabbed before changePage is emitted, since the owner may then change what the
// views show. previousRow is -1 when no row was current, and no signal goes out when none becomes
// current. Removing the current row also makes another one current, so changePage can arrive
// before deletePage or cutPage.
void KtThumbnailList::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    int previousRow = -1;
    if (previous) {
        previousRow = row(previous);
        if (KtThumbnailWidget* widget = d->rowWidget(this, previous)) {
            // What the owner showed in the live view becomes the still picture.
            widget->setThumbnail(widget->getGraphicsView()->grab());
            widget->setToolBoxVisible(false);
        }
    }
    if (KtThumbnailWidget* widget = d->rowWidget(this, current)) {
        widget->setToolBoxVisible(true);
        emit changePage(widget->getGraphicsView(), previousRow, currentRow());
    }
}

// Without a current row currentRow() is -1, so the new page goes to row 0. The signal names the
// row of the new page.
void KtThumbnailList::onAddItem()
{
    const int r = currentRow();
    addThumnailItem(r + 1, whitePage());
    changeToolState();
    emit addPage(r + 1);
}

// The owner hears addPage here too and cannot tell the two commands apart.
void KtThumbnailList::onInsertAfterItem()
{
    onAddItem();
}

void KtThumbnailList::onInsertSnapItem()
{
    onAddItem();
}

// The new page takes the current row's number and pushes that row down by one. The signal carries
// the number of the new page.
void KtThumbnailList::onInsertBeforeItem()
{
    const int r = currentRow();
    addThumnailItem(r, whitePage());
    changeToolState();
    emit insertBeforePage(r);
}

void KtThumbnailList::onDeleteItem()
{
    // Read before the removal, after which currentRow() names a different row. takeItem hands the
    // item to the caller, hence the delete.
    const int r = currentRow();
    delete takeItem(r);
    changeToolState();
    emit deletePage(r);
}

void KtThumbnailList::onCutItem()
{
    const int r = currentRow();
    // The picture must be fetched while the row still exists, as its widget goes with it.
    if (KtThumbnailWidget* widget = d->rowWidget(this, currentItem()))
        d->clipboard = widget->getThumnail();
    QListWidgetItem* taken = takeItem(r);
    if (!taken)
        return;
    delete taken;
    changeToolState();
    emit cutPage(r);
}

// Leaves the rows alone; the picture waits in the list's clipboard for onPasteItem.
void KtThumbnailList::onCopyItem()
{
    QListWidgetItem* current = currentItem();
    if (!current)
        return;
    if (KtThumbnailWidget* widget = d->rowWidget(this, current))
        d->clipboard = widget->getThumnail();
    changeToolState();
    emit copyPage(currentRow());
}

// The clipboard is kept, so one copy can be pasted repeatedly. Each paste lands directly below the
// current row, above earlier ones.
void KtThumbnailList::onPasteItem()
{
    if (d->clipboard.isNull())
        return;
    const int r = currentRow();
    addThumnailItem(r + 1, d->clipboard.copy());
    emit pastePage(r + 1);
}

// Takes the picture straight from the widget, which leaves the clipboard as it was.
void KtThumbnailList::onDuplicateItem()
{
    KtThumbnailWidget* widget = d->rowWidget(this, currentItem());
    if (!widget)
        return;
    const int r = currentRow();
    addThumnailItem(r + 1, widget->getThumnail());
    emit duplicatePage(r + 1);
}

// Remembers where a possible drag starts. The base class then makes the pressed row current, and
// that is the row mouseMoveEvent drags.
void KtThumbnailList::mousePressEvent(QMouseEvent* event)
{
    qCDebug(lcKtGuiWidget) << "Mouse Press";
    if (event->button() == Qt::LeftButton)
        d->pressPosition = event->pos();
    QListWidget::mousePressEvent(event);
}

// Runs a whole drag, from the first sufficient move to the removal of the source row. With a start
// distance of 10, a press at (100, 50) and a move to (104, 55) make 9 and start nothing. The base
// class is not called, so its own handling of moves stays out of the way.
void KtThumbnailList::mouseMoveEvent(QMouseEvent* event)
{
    qCDebug(lcKtGuiWidget) << "Mouse Move";
    QListWidgetItem* dragged = currentItem();
    if (!dragged)
        return;
    // A drag needs the left button held and the usual distance from the press, so that a click
    // that trembles a little stays a click.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->pos() - d->pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;

    Payload payload;
    payload.row = currentRow();
    if (KtThumbnailWidget* widget = d->rowWidget(this, dragged))
        payload.thumbnail = widget->getThumnail();
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kPageItemDataFormat), writePayload(payload));
    auto* drag = new QDrag(this);  // Qt deletes it once the drag is over
    drag->setMimeData(data);
    drag->setPixmap(payload.thumbnail.scaled(kDragPictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // The dragged row is found again by its index, which follows it when rows are added or removed
    // meanwhile; a row that is gone by then is not replaced by whichever row took its place.
    const QPersistentModelIndex draggedIndex = indexFromItem(dragged);
    // By the time exec returns, dropEvent has inserted the copy. If row 3 was dropped on row 0,
    // the copy is at row 1 and the source has moved to row 4, which is where the index now points.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction) == Qt::MoveAction && draggedIndex.isValid())
        delete takeItem(draggedIndex.row());
}

// The source is null for a drag from another program and a different object for one from another
// list, so both are turned down.
bool KtThumbnailList::isOwnDrag(const QDropEvent* event) const
{
    return event->source() == this;
}

namespace {

bool carriesPageItem(const QDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(kPageItemDataFormat));
}

} // namespace

void KtThumbnailList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesPageItem(event) || !isOwnDrag(event)) {
        event->ignore();
        return;
    }
    // Setting the move action makes exec return MoveAction in place of its default, copy;
    // otherwise the source row would stay beside its copy.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KtThumbnailList::dragMoveEvent(QDragMoveEvent* event)
{
    qCDebug(lcKtGuiWidget) << "Drag Move";
    if (!carriesPageItem(event) || !isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();

    // From row heights alone: the scroll position and the item margins are not counted.
    QListWidgetItem* under = itemAt(event->pos());
    // With rows 150 high and the pointer over row 1, the line goes to 150 x 2 = 300, the lower
    // edge of that row. Over empty space it goes below the last row, and in an empty list to the
    // top.
    int y = 0;
    if (under)
        y = visualItemRect(under).height() * (row(under) + 1);
    else if (count() > 0)
        y = count() * visualItemRect(item(0)).height();
    const int x = (width() - d->dropIndicator->width()) / 2;
    d->dropIndicator->move(x, y);
    d->dropIndicator->show();
}

// Does the inserting half of a move; mouseMoveEvent removes the source afterwards. The base class
// is not called, as it would handle the drop in its own way.
void KtThumbnailList::dropEvent(QDropEvent* event)
{
    if (!carriesPageItem(event) || !isOwnDrag(event)) {
        event->ignore();
        return;
    }
    d->dropIndicator->hide();
    // A payload that cannot be read, or that names a row the list no longer has (the drag began
    // before the rows changed), is refused: announcing it would move the wrong page.
    Payload payload;
    if (!readPayload(event->mimeData()->data(QString::fromLatin1(kPageItemDataFormat)), &payload)
        || payload.row < 0 || payload.row >= count()) {
        qCDebug(lcKtGuiWidget) << "Drop refused: no row" << payload.row << "in a list of" << count();
        event->ignore();
        return;
    }
    d->dropPosition = event->pos();
    QListWidgetItem* under = itemAt(d->dropPosition);
    // Below the row under the pointer, or at the end when the drop hits empty space.
    const int insertion = under ? row(under) + 1 : count();
    addThumnailItem(insertion, payload.thumbnail);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Both numbers count rows with the source still in place. Dropping row 0 on row 2 reports 0
    // and 3, and once the source is removed the page stands at row 2.
    emit dragAndDropPage(payload.row, insertion);
    qCDebug(lcKtGuiWidget) << "Drag&Drop Index:" << payload.row << insertion;
}
