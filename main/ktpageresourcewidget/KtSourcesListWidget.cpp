/*
 * Shows resources as icons and drags them out with data that the list builds itself. A left press
 * stores its position; once the pointer has moved far enough, startResourceDrag has
 * createResourceMimeData look up the item at that position, read its descriptor and make the data,
 * and then runs the drag. Drags that come from elsewhere are accepted as moves, the list's own are
 * ignored.
 */
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "ktpageresourcewidget/IResourcePicture.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include "platform/ShellLinks.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>

namespace {

constexpr int kDragPictureSize = 300;

QPoint roundedPosition(const QMouseEvent* event)
{
    return QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

} // namespace

KtSourcesListWidget::KtSourcesListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    // After the movement and the view mode, which switch dragging and drops off for a static
    // list: the list drags its items itself and takes drags of other lists.
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSpacing(5);
}

void KtSourcesListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = roundedPosition(event);
    // Marked ignored so that Qt may pass the press on to the parent, while the list still does its
    // own selecting.
    event->ignore();
    QListWidget::mousePressEvent(event);
}

void KtSourcesListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    QListWidget::mouseDoubleClickEvent(event);
}

void KtSourcesListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (count() == 0)
        return;
    // The Manhattan length adds both axes: 6 across and 5 down count as 11, enough for a start
    // distance of 10.
    if ((event->buttons() & Qt::LeftButton)
        && (roundedPosition(event) - m_dragStartPosition).manhattanLength() >= QApplication::startDragDistance())
        startResourceDrag();
    event->ignore();
    QListView::mouseMoveEvent(event);
}

void KtSourcesListWidget::startResourceDrag()
{
    QPixmap picture;
    QMimeData* data = createResourceMimeData(picture);
    if (!data)
        return;
    // Qt deletes the drag once it is over.
    auto* drag = new QDrag(this);
    // From here on the drag owns the data.
    drag->setMimeData(data);
    // The pointer holds the picture by its middle: 300 x 200 gives the point 150, 100.
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->setPixmap(picture);
    // Whatever the drop did, the item stays: nothing leaves the library by a drag.
    drag->exec(Qt::MoveAction);
}

QMimeData* KtSourcesListWidget::createResourceMimeData(QPixmap& dragPixmap)
{
    // Looks at the place of the press, since by now the pointer may be over a neighbour.
    QListWidgetItem* pressed = itemAt(m_dragStartPosition);
    if (!pressed)
        return nullptr;
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(pressed);
    if (!descriptor.isComplete()) {
        qCInfo(lcResources) << "A resource item without kind, name and path was not dragged:"
                            << pressed->data(KtResourceDescriptor::kDescriptorRole).toString();
        return nullptr;
    }
    dragPixmap = pressed->icon().pixmap(QSize(kDragPictureSize, kDragPictureSize), QIcon::Normal, QIcon::Off);
    // An item with no icon gives an empty pixmap. For these two tags the item's widget may supply
    // the picture; the cast gives null for no widget or one of another type, and the drag then
    // goes on without a picture.
    if (dragPixmap.width() == 0 && dragPixmap.height() == 0
        && (descriptor.tag == QLatin1String(kMySourcesTag) || descriptor.tag == QLatin1String(kSubjectResourcesTag))) {
        if (const auto* own = dynamic_cast<const IResourcePicture*>(itemWidget(pressed)))
            dragPixmap = own->pixmap();
    }
    const KtResourceDrag::DragContent content = KtResourceDrag::dragContentFor(
        descriptor, [](const QString& link) { return Platform::shellLinks().target(link); });
    // Empty data still lets the drag run, whereas null would stop it in startResourceDrag.
    if (!content.format)
        return new QMimeData;
    return KtResourceDrag::createMimeData(content.format, content.texts);
}

void KtSourcesListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void KtSourcesListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The source is null for a drag from another program, so such a drag passes this test and is
    // accepted.
    if (qobject_cast<KtSourcesListWidget*>(event->source()) == this) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KtSourcesListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

// Qt calls this when the base class detects a drag. Doing nothing here leaves startResourceDrag as
// the one place where this list begins a drag.
void KtSourcesListWidget::startDrag(Qt::DropActions)
{
}
