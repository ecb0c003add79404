/*
 * Keeps a table widget exactly as large as its cells while rows and columns come and go. The
 * constructor builds the cells and records one row height and one column width; the slots that
 * insert, delete or split change the counts around the current cell and then call fit(), which
 * computes the size from those two values and reports it. Merging only sets a span, so it needs no
 * fit. The split numbers arrive by signal from the dialog that on_Dialog_Splitter_Slots runs.
 */
#include "tools/table/KtTableTools.h"

#include "core/ProgramFlags.h"
#include "tools/table/KtSplitterDialog.h"

#include <QHeaderView>

#include <memory>

namespace {

QTableWidgetItem* blankGridItem()
{
    // A new item for each cell, since the table takes ownership and an item can sit in only one
    // cell.
    return new QTableWidgetItem(QStringLiteral(" "));
}

} // namespace

KtTableTools::KtTableTools(int rowCount, int columnCount, QWidget* parent)
    : QTableWidget(parent)
    , m_columns(columnCount)
    , m_rows(rowCount)
{
    // Without a parent, so that it opens as a window of its own; the grid deletes it.
    m_splitterDialog = new KtSplitterDialog;
    connect(m_splitterDialog, &KtSplitterDialog::signal_Splitter_Col_Row, this, &KtTableTools::on_Split_Cells_Slors);
    for (int row = 0; row < m_rows; ++row)
        insertRow(row);
    for (int column = 0; column < m_columns; ++column)
        insertColumn(column);
    // Comes after both loops above: fillRow goes by columnCount(), and an item can only be set in
    // a cell that exists.
    for (int row = 0; row < m_rows; ++row)
        fillRow(row);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    // Here rowCount and columnCount are the parameters, which hide the methods of the same name.
    // An empty table has no section to measure, so the header's default is taken.
    m_rowHeight = rowCount > 0 ? this->rowHeight(0) : verticalHeader()->defaultSectionSize();
    m_columnWidth = columnCount > 0 ? this->columnWidth(0) : horizontalHeader()->defaultSectionSize();
    // The same sum as in fit(), but without the signal, as nothing can be connected to it during
    // construction.
    setFixedSize(m_columnWidth * m_columns + 2, m_rowHeight * m_rows + 2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

KtTableTools::~KtTableTools()
{
    delete m_splitterDialog;
}

void KtTableTools::fillRow(int row)
{
    for (int column = 0; column < columnCount(); ++column)
        setItem(row, column, blankGridItem());
}

void KtTableTools::fillColumn(int column)
{
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, column, blankGridItem());
}

void KtTableTools::fit()
{
    // With 4 columns of 100 and 3 rows of 30 this gives 402 x 92.
    const int width = columnCount() * m_columnWidth + 2;
    const int height = rowCount() * m_rowHeight + 2;
    setFixedSize(width, height);
    emit on_cell_w_h(width, height);
}

void KtTableTools::on_Insert_Row_Slots()
{
    // Below the current row; at the top without a current cell (-1 + 1).
    const int row = currentRow() + 1;
    insertRow(row);
    fillRow(row);
    fit();
}

void KtTableTools::on_Insert_Column_Slots()
{
    const int column = currentColumn() + 1;
    insertColumn(column);
    fillColumn(column);
    fit();
}

void KtTableTools::on_Delete_Row_Slots()
{
    // Without a current cell the index is -1 and nothing is removed, yet fit() still reports the
    // size.
    if (currentRow() >= 0)
        removeRow(currentRow());
    fit();
}

void KtTableTools::on_Delete_Column_Slots()
{
    if (currentColumn() >= 0)
        removeColumn(currentColumn());
    fit();
}

void KtTableTools::on_Merge_Cells_Slots()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    // The rectangle from the first range's top-left to the last one's bottom-right corner.
    const QTableWidgetSelectionRange& first = ranges.first();
    const QTableWidgetSelectionRange& last = ranges.last();
    // A selection of rows 1 to 2 and columns 0 to 2 gives setSpan(1, 0, 2, 3). The covered cells
    // keep their items.
    setSpan(first.topRow(), first.leftColumn(), last.bottomRow() - first.topRow() + 1,
            last.rightColumn() - first.leftColumn() + 1);
}

void KtTableTools::on_Split_Cells_Slors(int splitColumns, int splitRows)
{
    if (splitColumns <= 0 || splitRows <= 0 || (splitColumns == 1 && splitRows == 1))
        return;
    const int r = currentRow();
    const int c = currentColumn();
    // Spans at row or column -1 (no current cell) are ignored by the view; so are these.
    const auto spanRows = [this, r](int except, int alsoExcept) {
        if (r < 0)
            return;
        // The count is read when the lambda runs, so a column inserted just before is included.
        for (int i = 0; i < columnCount(); ++i)
            if (i != except && i != alsoExcept)
                setSpan(r, i, 2, 1);
    };
    const auto spanColumns = [this, c](int except, int alsoExcept) {
        if (c < 0)
            return;
        for (int i = 0; i < rowCount(); ++i)
            if (i != except && i != alsoExcept)
                setSpan(i, c, 1, 2);
    };
    // A cell cannot be divided, so rows are added below it and the other cells of its row are
    // stretched over them. Splitting cell (2, 1) of a 4 x 4 grid into 3 rows inserts row 3, spans
    // the others over rows 2 and 3, then inserts again at 3: the spans cover 3 rows and the grid
    // has 6.
    if (splitColumns == 1) {
        insertRow(r + 1);
        spanRows(c, c);
        // Each new row falls inside the spans above, which grow by one row with it.
        for (int k = 1; k <= splitRows - 2; ++k)
            insertRow(r + k);
    } else if (splitRows == 1) {
        insertColumn(c + 1);
        spanColumns(r, r);
        for (int k = 1; k <= splitColumns - 2; ++k)
            insertColumn(c + k);
    } else {
        // Both insertions precede the spans, which must skip the new row and column too. Splitting
        // (0, 0) of a 3 x 3 grid into 2 x 2 leaves the four top-left cells single in a 4 x 4 grid.
        insertRow(r + 1);
        insertColumn(c + 1);
        spanRows(c, c + 1);
        spanColumns(r, r + 1);
        for (int k = 1; k <= splitRows - 2; ++k)
            insertRow(r + k);
        for (int k = 1; k <= splitColumns - 2; ++k)
            insertColumn(c + k);
    }
    // Called once after all insertions, so listeners get only the final size.
    fit();
}

void KtTableTools::on_Delete_Cells_Slots()
{
}

void KtTableTools::on_Dialog_Splitter_Slots()
{
    ModalDialogScope modal;
    m_splitterDialog->exec();
}
