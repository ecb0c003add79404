#pragma once
// What a dragged row of the page tree carries, written with QDataStream under the tree's drag format:
// a page (thumbnail, group id, slide id, note, position) or a group (id, name).

#include <QPixmap>
#include <QString>

#include <optional>

class QMimeData;

struct KtPageDragData
{
    QPixmap thumbnail;
    QString groupId;   // empty in a flat tree
    QString slideId;
    QString note;
    int sourceIndex = 0;   // within its group, or among the top-level rows of a flat tree
};

struct KtGroupDragData
{
    QString groupId;
    QString groupName;
};

namespace KtPageTreeDragData {

// New MIME data holding the payload; the caller owns it (a QDrag takes it over).
QMimeData* toMimeData(const KtPageDragData& page);
QMimeData* toMimeData(const KtGroupDragData& group);
// The payload, or nothing when the data lack the format or do not read back whole.
std::optional<KtPageDragData> readPage(const QMimeData* data);
std::optional<KtGroupDragData> readGroup(const QMimeData* data);

} // namespace KtPageTreeDragData
