#pragma once
// The payload of a tool dragged out of a panel onto the board (see KtToolDragButton): the format
// "KtToolsFormWidget-tools" holding one QString, the dragged button's what's-this text, written
// with a QDataStream. The board reads it back with toolFromMimeData.

#include <QString>

class QMimeData;

namespace KtToolDrag {

// A new payload carrying `tool`; the caller (or the drag it is given to) owns it.
QMimeData* createMimeData(const QString& tool);

// The tool a payload carries: empty when the format is missing or the data is not one string.
// Receivers ignore an empty tool.
QString toolFromMimeData(const QMimeData* data);

} // namespace KtToolDrag
