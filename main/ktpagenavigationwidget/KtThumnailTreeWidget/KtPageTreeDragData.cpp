/*
 * Turns a dragged page or group into one byte array under the tree's drag format and back. Two
 * templates handle the stream and the MIME data for both payloads, and the public functions supply
 * just the fields. The bytes hold no tag for page or group, so the caller has to know which kind
 * it reads.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeDragData.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include <QDataStream>
#include <QMimeData>

namespace KtPageTreeDragData {
namespace {

template <typename Write>
QMimeData* mimeData(Write write)
{
    QByteArray bytes;
    {
        // The stream lives in its own scope, so it is finished with the bytes before they are
        // handed on.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        write(stream);
    }
    auto* data = new QMimeData;
    data->setData(QLatin1String(PageTree::kDragFormat), bytes);
    return data;
}

template <typename Payload, typename Read>
std::optional<Payload> read(const QMimeData* data, Read readFields)
{
    if (!data || !data->hasFormat(QLatin1String(PageTree::kDragFormat)))
        return std::nullopt;
    const QByteArray bytes = data->data(QLatin1String(PageTree::kDragFormat));
    QDataStream stream(bytes);
    Payload payload;
    readFields(stream, payload);
    // Data that end early leave the payload half filled, so it is dropped.
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return payload;
}

} // namespace

QMimeData* toMimeData(const KtPageDragData& page)
{
    return mimeData([&](QDataStream& stream) {
        // The order is the format: readPage has to take the fields in the same sequence.
        stream << page.thumbnail << page.groupId << page.slideId << page.note << page.sourceIndex;
    });
}

QMimeData* toMimeData(const KtGroupDragData& group)
{
    return mimeData([&](QDataStream& stream) { stream << group.groupId << group.groupName; });
}

std::optional<KtPageDragData> readPage(const QMimeData* data)
{
    return read<KtPageDragData>(data, [](QDataStream& stream, KtPageDragData& page) {
        stream >> page.thumbnail >> page.groupId >> page.slideId >> page.note >> page.sourceIndex;
    });
}

std::optional<KtGroupDragData> readGroup(const QMimeData* data)
{
    return read<KtGroupDragData>(data, [](QDataStream& stream, KtGroupDragData& group) {
        stream >> group.groupId >> group.groupName;
    });
}

} // namespace KtPageTreeDragData
