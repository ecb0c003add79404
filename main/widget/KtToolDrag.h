#pragma once
// The drag of a tool out of a panel onto the board, shared by the SVG tool buttons and the drag
// buttons: the payload in the format "KtToolsFormWidget-tools" (one QString, the dragged button's
// what's-this text, written with a QDataStream), offered with the move action only.

#include <QString>

class QDragMoveEvent;
class QMimeData;
class QObject;
class QPixmap;
class QPoint;
class QWidget;

namespace KtToolDrag {

// A new payload carrying `tool`; the caller (or the drag it is given to) owns it.
QMimeData* createMimeData(const QString& tool);

// The tool a payload carries: empty when the format is missing or the data is not one string.
// Receivers ignore an empty tool.
QString toolFromMimeData(const QMimeData* data);

// True once a press at `pressPoint` has moved at least the application's start-drag distance
// (Manhattan length) to `position`.
bool reachesDragDistance(const QPoint& pressPoint, const QPoint& position);

// Runs the drag modally with `source` as its parent and source, the picture centred on the
// pointer and the move action offered; takes ownership of `data`. Returns when the drag ends.
void run(QWidget* source, QMimeData* data, const QPixmap& picture);

// Drag enter and drag move over a button: a drag that started at `self` is refused, any other is
// accepted as a move. Dropping changes nothing.
void acceptMoveUnlessFrom(QDragMoveEvent* event, const QObject* self);

} // namespace KtToolDrag
