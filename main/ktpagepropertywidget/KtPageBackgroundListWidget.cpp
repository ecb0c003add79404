/*
 * Shows pictures in an icon list and hands them out as drag data. A left press stores its position
 * in m_dragStartPos; once the pointer has moved far enough, the item at that position is packed
 * into mime data and dragged. A double click packs the same data and emits it as a signal instead.
 * Both paths go through createMimeData, so the press has to come first.
 */
#include "ktpagepropertywidget/KtPageBackgroundListWidget.h"

#include "utils/ScreenScale.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
const QString kBackgroundRoleFormat = QStringLiteral("BackRole/x-dnditemdata");
}

KtPageBackgroundListWidget::KtPageBackgroundListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setStyleSheet(QStringLiteral("QListWidget{background-color: transparent; border: none;}QListWidget::item "
                                 "{background-color: white;margin: %1px;border-radius:%1px;}")
                      .arg(QString::number(5 * getScreenScaleFactor(), 'g')));
    // Drops are accepted so that the drag handlers below get to answer for drags that enter the
    // list.
    setAcceptDrops(true);
    // Static movement turns off the view's own item dragging, which leaves mouseMoveEvent to start
    // the drag.
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(scaledWidth(90), scaledHeight(90)));
    setVerticalScrollBar(new QScrollBar);
    setHorizontalScrollBar(new QScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->hide();
}

QMimeData* KtPageBackgroundListWidget::createMimeData(QPixmap& picture) const
{
    QListWidgetItem* item = itemAt(m_dragStartPos);
    if (!item)
        return nullptr;
    // Item data reads "kind|path": "Roles|x/ball.png" gives kind "Roles" and path "x/ball.png". A
    // missing part becomes an empty string.
    const QStringList parts = item->data(Qt::UserRole).toString().split('|');
    const QString kind = parts.value(0);
    const QString path = parts.value(1);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A receiver must read the two strings back in this order, kind before path.
    stream << kind << path;
    auto* mimeData = new QMimeData;
    mimeData->setData(kBackgroundRoleFormat, bytes);
    picture = QPixmap(path);
    return mimeData;
}

void KtPageBackgroundListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPos = event->pos();
    QListWidget::mousePressEvent(event);
}

void KtPageBackgroundListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (count() == 0)
        return;
    // With a start distance of 10, moving 6 right and 4 down is enough.
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - m_dragStartPos).manhattanLength() >= QApplication::startDragDistance())
        startRoleDrag();
    QListView::mouseMoveEvent(event);
}

void KtPageBackgroundListWidget::startRoleDrag()
{
    QPixmap picture;
    QMimeData* mimeData = createMimeData(picture);
    // The press hit no item, for example a gap, so nothing is dragged.
    if (!mimeData)
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, so it is not deleted here.
    drag->setMimeData(mimeData);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->setPixmap(picture);
    drag->exec(Qt::MoveAction);
}

void KtPageBackgroundListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QListWidget::mouseDoubleClickEvent(event);
        return;
    }
    QPixmap picture;
    QMimeData* mimeData = createMimeData(picture);
    if (!mimeData)
        return;
    // The data is deleted right after the emit, so receivers must read it during a direct call and
    // keep no pointer.
    emit defaultPoxDrawPixmap(mimeData);
    delete mimeData;
    QListWidget::mouseDoubleClickEvent(event);
}

void KtPageBackgroundListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KtPageBackgroundListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KtPageBackgroundListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}
