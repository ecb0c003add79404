#include "widget/KtToolDrag.h"

#include "widget/UiKitConstants.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace KtToolDrag {

QMimeData* createMimeData(const QString& tool)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << tool;
    auto* data = new QMimeData;
    data->setData(QLatin1String(UiKit::kToolsDragFormat), bytes);
    return data;
}

QString toolFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(UiKit::kToolsDragFormat)))
        return {};
    const QByteArray bytes = data->data(QLatin1String(UiKit::kToolsDragFormat));
    QDataStream stream(bytes);
    QString tool;
    stream >> tool;
    return stream.status() == QDataStream::Ok ? tool : QString();
}

bool reachesDragDistance(const QPoint& pressPoint, const QPoint& position)
{
    return (position - pressPoint).manhattanLength() >= QApplication::startDragDistance();
}

void run(QWidget* source, QMimeData* data, const QPixmap& picture)
{
    // Parented to the button, which outlives the drag; Qt deletes the drag object once it ends.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->setPixmap(picture);
    drag->exec(Qt::MoveAction);
}

void acceptMoveUnlessFrom(QDragMoveEvent* event, const QObject* self)
{
    if (event->source() == self) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

} // namespace KtToolDrag
