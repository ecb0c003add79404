#pragma once
// What every window that picks a table's size shares (the tables tool's creation window, the board
// program's table picker): the grey rounded body under a black title strip with its close mark,
// dragging the window by its body, the close mark's hit band, which starts at the top edge, and
// the check of the typed counts. The window keeps one and hands it its events.

#include "ScreenRule.h"

#include <QPixmap>
#include <QPoint>

class QLineEdit;
class QPainter;
class QWidget;

class TableSizePicker
{
public:
    // Counts from 1 to this, rows and columns alike.
    static constexpr int kMaximumCount = 60;

    explicit TableSizePicker(const Vorin::Common::ScreenRule& rule);

    void setClosePixmap(const QPixmap& pixmap) { m_closePixmap = pixmap; }
    const QPixmap& closePixmap() const { return m_closePixmap; }

    void paint(QPainter& painter, const QSize& windowSize) const;
    // The close mark's band at `point` of a window `windowWidth` wide.
    bool hitsClose(const QPointF& point, int windowWidth) const;

    // A drag of `window` by its body: the press, each move (true while dragging), the release.
    void startDrag(const QPoint& globalPointer, const QPoint& windowPos);
    bool dragTo(QWidget& window, const QPoint& globalPointer) const;
    bool endDrag();
    bool dragging() const { return m_dragging; }

    // The picked size written into the two fields.
    static void onSelectTable(QLineEdit& rowsEdit, QLineEdit& columnsEdit, int rows, int columns);
    // The typed counts, 0 for text that is no number; true when both lie from 1 to 60.
    static bool sizeAccepted(const QString& rows, const QString& columns, int* rowCount, int* columnCount);

private:
    const Vorin::Common::ScreenRule m_rule;
    QPixmap m_closePixmap;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
