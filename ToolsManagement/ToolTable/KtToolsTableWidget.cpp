/*
 * Turns mouse selection in a grid of empty cells into a row and column count sent by
 * signal_selectTable. Drags arrive through itemSelectionChanged and report the selected range,
 * while presses and clicks go to onItemClicked, which rebuilds the selection from the top-left
 * cell.
 */
#include "KtToolsTableWidget.h"

#include <QHeaderView>

namespace {

constexpr char kPickerStyle[] =
    "QTableWidget{alternate-background-color:rgb(48,51,55);selection-background-color:qlineargradient(x1:0, "
    "y1:0, x2:0, y2:1, stop:0 rgb(56,56,56),stop:1 rgb(76,76,76));}";

} // namespace

KtToolsTableWidget::KtToolsTableWidget(int rowCount, int columnCount, QWidget* parent)
    : QTableWidget(rowCount, columnCount, parent)
    , rows(rowCount)
    , columns(columnCount)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every cell needs an item, because onItemClicked selects through items and skips positions
    // without one.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            setItem(row, column, new QTableWidgetItem);
    setStyleSheet(QLatin1String(kPickerStyle));
    connect(this, &QTableWidget::itemSelectionChanged, this, &KtToolsTableWidget::onItemSelectionChanged);
    connect(this, &QTableWidget::itemPressed, this, &KtToolsTableWidget::onItemClicked);
    connect(this, &QTableWidget::itemClicked, this, &KtToolsTableWidget::onItemClicked);
}

// Also runs while onItemClicked changes cells one by one, so listeners can get intermediate sizes
// before the final one.
void KtToolsTableWidget::onItemSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    emit signal_selectTable(ranges.first().rowCount(), ranges.first().columnCount());
}

void KtToolsTableWidget::onItemClicked(QTableWidgetItem* item)
{
    // With no item of this grid both counts stay 0, which clears the selection and reports 0 x 0.
    // Pressing row index 2, column index 3 selects 12 cells and reports 3 x 4.
    const bool inTable = item && item->tableWidget() == this;
    const int r = inTable ? item->row() + 1 : 0;
    const int c = inTable ? item->column() + 1 : 0;
    for (int i = 0; i < rowCount(); ++i)
        for (int j = 0; j < columnCount(); ++j)
            if (QTableWidgetItem* cell = this->item(i, j))
                cell->setSelected(i < r && j < c);
    emit signal_selectTable(r, c);
}
