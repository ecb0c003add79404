#pragma once
// The border dragging of the stretch table ("Strech" kept: the table and the board program's
// table name the class so). The table hands it every event of its viewport: within 3 design pixels
// (width factor) of a cell's border the pointer becomes a split cursor, a press there starts
// resizing that row or column, and each move resizes it by the pointer's movement, never below 30
// design pixels (single factor) when shrinking. The left border of the first column and the top
// border of the first row resize nothing. Not a widget; the table is its parent.

#include "ScreenRule.h"

#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QRect>

class QEvent;
class QTableWidget;

class KtStrechCellControl : public QObject
{
    Q_OBJECT

public:
    KtStrechCellControl(const Vorin::Common::ScreenRule& rule, QObject* parent);

    // Switches mouse tracking on for a new table, so that the cursor follows the borders.
    void setTableWidget(QTableWidget* table);
    QTableWidget* tableWidget() const { return m_table; }
    // True when the viewport event was used for border dragging: the table's own handling must
    // not see it (a press on a border neither selects a cell nor starts the commit timer).
    bool handleViewportEvent(QEvent* event);
    bool isDragging() const { return m_dragging; }

signals:
    // After each drag step: true for a row, false for a column, and the pointer's movement in
    // pixels (negative when shrinking).
    void on_cellResize_signal(bool row, int delta);

private:
    enum class Border { None, Left, Right, Top, Bottom };
    struct Hit
    {
        QModelIndex index;  // the cell under the pointer (a merged block's top-left cell)
        Border border = Border::None;
    };

    Hit hitAt(const QPoint& point) const;
    void updateCursor(const QPoint& point);
    void startDrag(const QPoint& point);
    void dragStep(const QPoint& point);
    void endDrag();

    const Vorin::Common::ScreenRule m_rule;
    QTableWidget* m_table = nullptr;
    bool m_dragging = false;
    QPoint m_lastPos;  // viewport coordinates, at the drag start and after each step
    QModelIndex m_resizeIndex;
    bool m_resizeColumn = false;
};
