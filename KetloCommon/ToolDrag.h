#pragma once
// The payload of a tool dragged out of a panel (see ToolDragButton): the format
// "KtToolsFormWidget-tools" holding one QString, the dragged button's what's-this text, written
// with a QDataStream. The board program reads it back with toolFromMimeData; the tool programs'
// buttons write the same payload.

#include "KetloCommonExport.h"

#include <QString>

class QMimeData;

namespace Vorin::Common::ToolDrag {

// MIME format of a dragged tool.
inline constexpr char kFormat[] = "KtToolsFormWidget-tools";

// A new payload carrying `tool`; the caller (or the drag it is given to) owns it.
KETLOCOMMON_EXPORT QMimeData* createMimeData(const QString& tool);

// The tool a payload carries: empty when the format is missing or the data is not one string.
// Receivers ignore an empty tool.
KETLOCOMMON_EXPORT QString toolFromMimeData(const QMimeData* data);

} // namespace Vorin::Common::ToolDrag
