#pragma once
// The grid of a table window ("Strech" kept: the table window, its operations and the board
// program's table name the class so): a borderless table widget without headers and scroll bars
// whose rows and columns the user resizes by dragging the borders between cells, and which grows
// and shrinks as a whole by the same amount, so that its window can fit itself around it. Every
// cell holds an item with its text, font, colours and alignment; cells can be merged into blocks
// (view spans and merge records) and covered by shades. Keys typed while the table has the focus
// do nothing, except Return and Enter, which hide the toolbar.
//
// It makes its floating format toolbar hidden, owned by its own parent widget. The table lives as
// long as its window. GUI thread only.

#include "MergeRecord.h"
#include "TableEnvironment.h"

#include <QMap>
#include <QTableWidget>
#include <QtGlobal>

class KtStrechCellControl;
class KtTableToolbar;
class QTimer;

class KtStrechTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    // Merge records by the block's top-left item, the item's address taken as an unsigned number.
    using MergeRecords = QMap<quintptr, MergeRecord>;

    // A ready rows x columns table; the table window passes itself as the parent.
    KtStrechTableWidget(int rows, int columns, const TableEnvironment& environment, QWidget* parent);
    ~KtStrechTableWidget() override;

    // A new item of an empty cell: "Arial" at 10 points (20 above the single factor 1), normal
    // weight, upright, black text. The caller takes it over, normally by setItem.
    QTableWidgetItem* createDefaultItem() const;
    // Header look, default section sizes (100 x 30 design pixels), no scroll bars, an item in every
    // cell, the minimum and initial size of rows x columns cells, the press timer.
    void initTable(int rows, int columns);
    // A record for the block whose top-left item is `anchor`, unless it has one already (that one
    // stays). The caller sets the view's span itself.
    void addMergeRecord(QTableWidgetItem* anchor, int row, int column, int rowSpan, int columnSpan);
    const MergeRecords& mergeRecords() const { return m_mergeRecords; }

    KtTableToolbar* toolbar() const { return m_toolbar; }
    KtStrechCellControl* cellControl() const { return m_cellControl; }
    // Restarted by every cell press; its time-out commits the edit in progress.
    QTimer* pressTimer() const { return m_pressTimer; }
    const TableEnvironment& environment() const { return m_environment; }

signals:
    // Asks the table window to fit itself around the table: 1 rows or columns were inserted or
    // deleted (the minimum size was set again), 2 a row or column was resized by dragging.
    void on_resizeTable_signal(int kind);

public slots:
    // Grows or shrinks the table itself by delta pixels (in height for a row), so that the dragged
    // section changes while the others keep their size; then asks for a fit with 2.
    void on_cellResize_slot(bool row, int delta);
    void on_cellDoubleClick_slot(int row, int column);
    void on_cellPressed_slot(int row, int column);
    void on_timeout_slot();

protected:
    // Swallows the viewport's focus-out events.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Border dragging sees the viewport's events first.
    bool viewportEvent(QEvent* event) override;

private:
    const TableEnvironment m_environment;
    KtTableToolbar* m_toolbar = nullptr;
    KtStrechCellControl* m_cellControl = nullptr;
    QTimer* m_pressTimer = nullptr;
    MergeRecords m_mergeRecords;
};
