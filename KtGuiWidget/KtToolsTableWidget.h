#pragma once
// The table-size picker: a small grid of empty cells. Pointing at a cell highlights the block from
// the top-left cell to it and reports that block's size. Several sizes are reported while the
// selection changes cell by cell; the last one of a click is the picked size.

#include "KtGuiWidgetExport.h"

#include <QTableWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtToolsTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    // Built without a parent: the caller places it.
    KtToolsTableWidget(int rows, int columns);
    ~KtToolsTableWidget() override;

signals:
    void signal_selectTable(int rows, int columns);

public slots:
    // Selects the block up to `item` and reports its size.
    void onItemClicked(QTableWidgetItem* item);
    // Reports the size of the first selected range, if any.
    void onItemSelectionChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
