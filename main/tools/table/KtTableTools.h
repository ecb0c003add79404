#pragma once
// The grid of the board program's first table tool: a table without headers or scroll bars, sized
// exactly to its cells, that inserts and deletes rows and columns, merges the selected block and
// splits the current cell into rows x columns single cells (the numbers from its split dialog).
// Every fit reports the grid's new size (on_cell_w_h). Cells of the grid and of inserted rows and
// columns hold an item " "; cells added by a split hold none until the user types into them.

#include <QTableWidget>

class KtSplitterDialog;

class KtTableTools : public QTableWidget
{
    Q_OBJECT

public:
    KtTableTools(int rows, int columns, QWidget* parent = nullptr);
    ~KtTableTools() override;

    KtSplitterDialog* splitter() const { return m_splitterDialog; }

signals:
    void on_cell_w_h(int width, int height);

public slots:
    void on_Insert_Row_Slots();
    void on_Delete_Row_Slots();
    void on_Insert_Column_Slots();
    void on_Delete_Column_Slots();
    void on_Merge_Cells_Slots();
    // "Slors" kept: the split dialog's connection names the slot so.
    void on_Split_Cells_Slors(int columns, int rows);
    // Leaves the table as it is.
    void on_Delete_Cells_Slots();
    // Runs the split dialog modally; an accepted one has split the cell when it returns.
    void on_Dialog_Splitter_Slots();

private:
    void fit();
    void fillRow(int row);
    void fillColumn(int column);

    // The section sizes of the grid as it was built, used by every fit.
    int m_rowHeight = 0;
    int m_columnWidth = 0;
    int m_columns = 0;
    int m_rows = 0;
    KtSplitterDialog* m_splitterDialog = nullptr;
};
