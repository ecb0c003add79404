#pragma once
// The part of a tool button that can be dragged out of its panel as a tool, shared by the SVG tool
// buttons and the board's drag buttons: the drag itself (the payload of ToolDrag, the picture
// centred on the pointer, the move action only) and the button's side as a drag target, which
// refuses a drag of its own and takes any other as a move. Dropping on it changes nothing.

#include "KetloCommonExport.h"

#include <QPoint>
#include <QToolButton>

class QMimeData;

namespace Vorin::Common {

class KETLOCOMMON_EXPORT ToolDragButton : public QToolButton
{
    Q_OBJECT

public:
    // The drag payload carrying the button's what's-this text; the drag picture comes back
    // through `picture`. The caller, or the drag it is given to, owns the payload.
    virtual QMimeData* createMimeData(QPixmap& picture) const = 0;
    // Runs the drag modally; returns when it ends.
    void startDrag();

signals:
    void defaultPoxDrawPixmap(const QMimeData* data);  // declared for callers; never emitted here

protected:
    explicit ToolDragButton(QWidget* parent);

    // The position, in button coordinates, of the last left press.
    void setPressPoint(const QPoint& point) { m_pressPoint = point; }
    // True once the pointer has moved the application's start-drag distance (Manhattan length)
    // from the last left press.
    bool reachesDragDistance(const QPoint& position) const;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    void acceptUnlessOwn(QDragMoveEvent* event);

    QPoint m_pressPoint;
};

} // namespace Vorin::Common
