/*
 * Packs a tool name into a drag payload and unpacks it again; both functions must agree on the
 * single string.
 */
#include "ToolDrag.h"

#include <QDataStream>
#include <QMimeData>

namespace Vorin::Common::ToolDrag {

QMimeData* createMimeData(const QString& tool)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << tool;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kFormat), bytes);
    return data;
}

QString toolFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(kFormat)))
        return {};
    const QByteArray bytes = data->data(QLatin1String(kFormat));
    QDataStream stream(bytes);
    QString tool;
    stream >> tool;
    // Data cut short fails the read, and the result is empty rather than a partial name.
    return stream.status() == QDataStream::Ok ? tool : QString();
}

} // namespace Vorin::Common::ToolDrag
