#include "ktpageresourcewidget/KtResourceDrag.h"

#include <QDataStream>
#include <QMimeData>

namespace KtResourceDrag {

QMimeData* createMimeData(const char* format, const QStringList& texts)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QString& text : texts)
        stream << text;
    auto* data = new QMimeData;
    data->setData(QLatin1String(format), bytes);
    return data;
}

QStringList textsFromMimeData(const QMimeData* data, const char* format, int count)
{
    QStringList texts;
    if (!data || !data->hasFormat(QLatin1String(format)))
        return texts;
    const QByteArray bytes = data->data(QLatin1String(format));
    QDataStream stream(bytes);
    while (texts.size() < count && !stream.atEnd()) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            break;
        texts.append(text);
    }
    return texts;
}

} // namespace KtResourceDrag
