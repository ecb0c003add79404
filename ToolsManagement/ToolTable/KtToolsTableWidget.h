#pragma once
// The picker grid of a table size: rows x columns empty cells sharing the grid's whole size. A
// press selects the block from the top-left cell to the pressed one, a drag any block; either way
// it reports the block's size.

#include <QTableWidget>

class KtToolsTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    KtToolsTableWidget(int rows, int columns, QWidget* parent = nullptr);

    const int rows;
    const int columns;

signals:
    void signal_selectTable(int rows, int columns);

public slots:
    void onItemSelectionChanged();
    void onItemClicked(QTableWidgetItem* item);
};
