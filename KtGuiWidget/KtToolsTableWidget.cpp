/*
 * Builds a grid of empty, read-only cells for picking a table size. A press or click runs
 * onItemClicked, which selects the block from the top-left cell to that item and emits its size.
 * Selecting cells there also triggers onItemSelectionChanged, so intermediate sizes go out before
 * the final one.
 */
#include "KtToolsTableWidget.h"

#include "KtMeasuredScreen.h"

#include <QHeaderView>

namespace {
// Design sizes for a 1920 x 1080 screen.
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 22;
// Room for 10 columns of 32 and 6 rows of 22, plus 2 pixels each way.
constexpr int kTableWidth = 322;
constexpr int kTableHeight = 134;
} // namespace

struct KtToolsTableWidget::Private
{
    // The grid size given at construction, which bounds the loop in onItemClicked; changing the
    // table's row or column count later does not update it.
    int rows = 0;
    int columns = 0;
};

KtToolsTableWidget::KtToolsTableWidget(int rows, int columns)
    : QTableWidget(nullptr)
    , d(std::make_unique<Private>())
{
    using KtScaleRule::scaled;
    d->rows = rows;
    d->columns = columns;
    setRowCount(rows);
    setColumnCount(columns);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->hide();
    verticalHeader()->hide();

    const KtScaleRule::Factors f = KtMeasuredScreen::factors(KtScreenGroup::ToolsTableWidget);
    // The style's minimum section size would otherwise widen the small design cells.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(scaled(kCellWidth, f.width));
    verticalHeader()->setDefaultSectionSize(scaled(kCellHeight, f.height));
    setFixedSize(scaled(kTableWidth, f.width), scaled(kTableHeight, f.height));

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            setItem(row, column, new QTableWidgetItem());
    }
    setStyleSheet(QStringLiteral(
        "QTableWidget{alternate-background-color:rgb(48,51,55);selection-background-color:"
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(56,56,56),stop:1 rgb(76,76,76));}"));

    connect(this, &QTableWidget::itemSelectionChanged, this, &KtToolsTableWidget::onItemSelectionChanged);
    // Both signals come after the view's own selection handling, so the block is selected again on
    // press and on release.
    connect(this, &QTableWidget::itemPressed, this, &KtToolsTableWidget::onItemClicked);
    connect(this, &QTableWidget::itemClicked, this, &KtToolsTableWidget::onItemClicked);
}

KtToolsTableWidget::~KtToolsTableWidget() = default;

void KtToolsTableWidget::onItemClicked(QTableWidgetItem* item)
{
    // A null item, or one outside a table, gives 0 x 0: all cells are deselected and (0, 0) is
    // emitted. Row index 2 and column index 3 give 3 x 4.
    const bool inTable = item && item->tableWidget();
    const int rows = inTable ? item->row() + 1 : 0;
    const int columns = inTable ? item->column() + 1 : 0;
    for (int i = 0; i < d->rows; ++i) {
        for (int j = 0; j < d->columns; ++j) {
            if (QTableWidgetItem* cell = this->item(i, j))
                cell->setSelected(j < columns && i < rows);
        }
    }
    emit signal_selectTable(rows, columns);
}

void KtToolsTableWidget::onItemSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& first = ranges.first();
    // Range bounds are inclusive, hence the + 1: rows 0 to 2 count as 3.
    emit signal_selectTable(first.bottomRow() - first.topRow() + 1, first.rightColumn() - first.leftColumn() + 1);
}
