/*
 * Packs a tool's text into drag data with QDataStream and reads it back. Both directions rely on
 * one format name and one encoding, so they must change together.
 */
#include "widget/KtToolDrag.h"

#include "widget/UiKitConstants.h"

#include <QDataStream>
#include <QMimeData>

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
    // Truncated bytes set the stream's status, and the caller gets an empty string.
    return stream.status() == QDataStream::Ok ? tool : QString();
}

} // namespace KtToolDrag
