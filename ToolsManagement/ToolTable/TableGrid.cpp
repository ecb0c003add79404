#include "TableGrid.h"

#include "TableCellDelegate.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVector>

#include <utility>

namespace {

struct VisualRange
{
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// The rows and columns the viewport shows, by visual index, found as the view finds them.
VisualRange visibleRange(const QTableView& view)
{
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    VisualRange range;
    range.firstRow = qMax(rows->visualIndexAt(0), 0);
    range.lastRow = rows->visualIndexAt(rows->height());
    if (range.lastRow == -1)
        range.lastRow = view.model()->rowCount(view.rootIndex()) - 1;
    range.firstColumn = columns->visualIndexAt(0);
    range.lastColumn = columns->visualIndexAt(columns->width());
    if (view.isRightToLeft())
        std::swap(range.firstColumn, range.lastColumn);
    if (range.firstColumn == -1)
        range.firstColumn = 0;
    if (range.lastColumn == -1)
        range.lastColumn = columns->count() - 1;
    return range;
}

struct VisibleSpan
{
    QModelIndex anchor;  // the span's top-left cell
    QRect rect;          // as the view places it, without the dirty-region offset
};

// The spans among the shown cells. The table's sections are never moved, so the shown cells are
// one block of logical cells.
QVector<VisibleSpan> visibleSpans(const QTableView& view, const VisualRange& range)
{
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    const int top = rows->logicalIndex(range.firstRow);
    const int left = columns->logicalIndex(range.firstColumn);
    const int rowCount = view.model()->rowCount(view.rootIndex());
    const int columnCount = view.model()->columnCount(view.rootIndex());
    const int bottom = qMin(rowCount - 1, top + range.lastRow - range.firstRow);
    const int right = qMin(columnCount - 1, left + range.lastColumn - range.firstColumn);
    QVector<VisibleSpan> spans;
    if (top < 0 || left < 0)
        return spans;
    QVector<bool> covered(rowCount * columnCount, false);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (covered[row * columnCount + column])
                continue;
            const int height = view.rowSpan(row, column);
            const int width = view.columnSpan(row, column);
            if (height <= 1 && width <= 1)
                continue;
            // Any cell of a span gives the span's rectangle, and its top-left cell the span.
            const QRect rect = view.visualRect(view.model()->index(row, column, view.rootIndex()));
            QModelIndex anchor = view.indexAt(view.isRightToLeft() ? rect.topRight() : rect.topLeft());
            if (!anchor.isValid())
                anchor = view.model()->index(row, column, view.rootIndex());
            for (int r = qMax(0, anchor.row()); r < qMin(rowCount, anchor.row() + height); ++r)
                for (int c = qMax(0, anchor.column()); c < qMin(columnCount, anchor.column() + width); ++c)
                    covered[r * columnCount + c] = true;
            spans.push_back({anchor, rect});
        }
    }
    return spans;
}

// Where lines may show: the viewport less the spans that meet `area`, each kept one pixel at its
// top and left (right to left: right) on the first row, as the view clips its painter before
// drawing its grid.
QRegion spanClip(const QTableView& view, const QRegion& area, const QPoint& offset, const VisualRange& range)
{
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    QRegion clip = view.viewport()->rect();
    for (const VisibleSpan& span : visibleSpans(view, range)) {
        QRect rect = span.rect.translated(offset);
        if (!area.intersects(rect))
            continue;
        // The view tests the span's top row against both headers.
        const int spanTop = span.anchor.row();
        if (columns->visualIndex(spanTop) == 0)
            rect.setTop(rect.top() + 1);
        if (rows->visualIndex(spanTop) == 0) {
            if (view.isLeftToRight())
                rect.setLeft(rect.left() + 1);
            else
                rect.setRight(rect.right() - 1);
        }
        clip -= rect;
    }
    return clip;
}

// The first row whose lines a painted rectangle gets, as the view finds it.
int firstRowOf(const QTableView& view, const QRect& dirty, int bottom)
{
    const QHeaderView* rows = view.verticalHeader();
    if (!view.alternatingRowColors() || !rows->sectionsHidden())
        return rows->visualIndexAt(dirty.top());
    int top = 0;
    const int verticalOffset = rows->offset();
    for (int y = 0; ((y += rows->sectionSize(top)) <= verticalOffset) && (top < bottom); ++top) {
    }
    return top;
}

} // namespace

namespace TableGrid {

void paint(const QTableView& view, QPainter& painter, const QRegion& region, const QPoint& offset,
           const QColor& colour, const QRegion& columnLinesDrawn)
{
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    if (columns->count() == 0 || rows->count() == 0 || !view.itemDelegate() || !view.model())
        return;
    const bool rightToLeft = view.isRightToLeft();
    const int x = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int y = rows->length() - rows->offset() - 1;
    const QRegion area = region.translated(offset);
    const VisualRange range = visibleRange(view);
    // The painter is clipped to the paint event's region already; a clip of a single rectangle
    // keeps every fill on the quick path.
    const QRegion clip = region & spanClip(view, area, offset, range);
    const bool simple = clip.rectCount() == 1;
    const QRect clipRect = clip.boundingRect();
    auto fill = [&](const QRect& line) {
        if (simple) {
            const QRect part = line & clipRect;
            if (!part.isEmpty())
                painter.fillRect(part, colour);
            return;
        }
        for (const QRect& part : clip.intersected(line))
            painter.fillRect(part, colour);
    };
    if (clip.isEmpty())
        return;
    const QRegion columnClip = columnLinesDrawn.isEmpty() ? clip : clip.subtracted(columnLinesDrawn);
    auto fillColumnLine = [&](const QRect& line) {
        if (columnLinesDrawn.isEmpty()) {
            fill(line);
            return;
        }
        for (const QRect& part : columnClip.intersected(line))
            painter.fillRect(part, colour);
    };

    for (QRect dirty : area) {
        dirty.setBottom(qMin(dirty.bottom(), y));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), view.viewport()->width() - x));
        else
            dirty.setRight(qMin(dirty.right(), x));
        if (!dirty.isValid())
            continue;
        int left = columns->visualIndexAt(dirty.left());
        int right = columns->visualIndexAt(dirty.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = firstRowOf(view, dirty, bottom);
        if (top == -1 || top > bottom)
            continue;
        while (rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;
        // A line under each row, across the rectangle.
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            const int lineY = view.rowViewportPosition(row) + offset.y() + view.rowHeight(row) - 1;
            fill(QRect(QPoint(dirty.left(), lineY), QPoint(dirty.right(), lineY)));
        }
        // A line at each column's end (right to left: its start), down the rectangle.
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            int lineX = view.columnViewportPosition(column) + offset.x();
            if (!rightToLeft)
                lineX += view.columnWidth(column) - 1;
            fillColumnLine(QRect(QPoint(lineX, dirty.top()), QPoint(lineX, dirty.bottom())));
        }
    }
}

} // namespace TableGrid

namespace {

// True when `brush` fills every pixel of a rectangle with one opaque colour.
bool solidOpaque(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

struct CellPaint
{
    QModelIndex index;
    QRect rect;
    QStyle::State state;
    QPalette::ColorGroup group;
    bool rowPanel;
};

} // namespace

namespace TableGrid {

bool paintCells(const QTableView& view, QPainter& painter, const QRegion& region, const QPoint& offset,
                const QStyleOptionViewItem& option, const QModelIndex& hover, const QBrush& background,
                const QColor& gridColour, QRegion* columnLinesDrawn)
{
    *columnLinesDrawn = QRegion();
    const QStyle* style = view.style();
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    // The row panels of the style below fill a selected cell's rectangle with the highlight and
    // draw nothing else; another style may draw more.
    // A grid pen of the view's own is drawn by the view alone, with its cells.
    if (qstrcmp(style->metaObject()->className(), "QFusionStyle") != 0 || view.isRightToLeft()
        || view.alternatingRowColors() || rows->sectionsMoved() || columns->sectionsMoved()
        || (view.showGrid() && view.gridStyle() != Qt::NoPen))
        return false;
    const QAbstractItemModel* model = view.model();
    const QModelIndex root = view.rootIndex();
    if (columns->count() == 0 || rows->count() == 0 || !view.itemDelegate() || !model) {
        for (const QRect& rect : region)
            painter.fillRect(rect, background);
        return true;
    }
    const int x = columns->length() - columns->offset() - 1;
    const int y = rows->length() - rows->offset() - 1;
    const int gridSize = view.showGrid() ? 1 : 0;
    const VisualRange range = visibleRange(view);
    const QRegion area = region.translated(offset);
    const QItemSelectionModel* selection = view.selectionModel();
    const QModelIndex current = view.currentIndex();
    const bool focus = (view.hasFocus() || view.viewport()->hasFocus()) && current.isValid();
    const bool enabled = option.state & QStyle::State_Enabled;
    // A selected cell's row panel fills its rectangle opaquely when the highlight is one opaque
    // colour in every colour group: nothing under it shows.
    const bool highlightCovers = solidOpaque(option.palette.brush(QPalette::Normal, QPalette::Highlight))
        && solidOpaque(option.palette.brush(QPalette::Inactive, QPalette::Highlight))
        && solidOpaque(option.palette.brush(QPalette::Disabled, QPalette::Highlight));

    QVector<CellPaint> cells;
    QRegion covered;
    QStyleOptionViewItem probe = option;
    bool ownDelegates = true;
    QRegion spanRects;
    // The cell's state as the view gives it; false when drawing it would leave every pixel as it is.
    auto add = [&](const QModelIndex& index, const QRect& rect) {
        QStyle::State state = option.state;
        if (selection && selection->isSelected(index))
            state |= QStyle::State_Selected;
        if (index == hover)
            state |= QStyle::State_MouseOver;
        QPalette::ColorGroup group = option.palette.currentColorGroup();
        if (enabled) {
            if (!(model->flags(index) & Qt::ItemIsEnabled)) {
                state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            } else {
                group = QPalette::Normal;
            }
        }
        if (focus && index == current)
            state |= QStyle::State_HasFocus;
        const bool ownDelegate = qobject_cast<const TableCellDelegate*>(view.itemDelegate(index)) != nullptr;
        ownDelegates = ownDelegates && ownDelegate;
        bool rowPanel = false;
        if (state & QStyle::State_Selected) {
            probe.rect = rect;
            probe.state = state;
            if (style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &probe, &view)) {
                rowPanel = true;
                if (highlightCovers) {
                    covered += rect;
                    // Our delegate draws a selected cell, and its item panel fills the same
                    // rectangle with the same highlight again; an editor's clip would narrow that.
                    if (ownDelegate && !view.indexWidget(index))
                        rowPanel = false;
                }
            }
        } else if (ownDelegate && TableCellDelegate::drawsNothing(state, &view, index)) {
            return;
        }
        cells.push_back({index, rect, state, group, rowPanel});
    };

    // Spans first, then the cells of each painted rectangle, each cell once.
    const int shownColumns = range.lastColumn - range.firstColumn + 1;
    QVector<bool> drawn((range.lastRow - range.firstRow + 1) * shownColumns, false);
    for (const VisibleSpan& span : visibleSpans(view, range)) {
        const QRect rect = span.rect.translated(offset);
        if (!area.intersects(rect))
            continue;
        add(span.anchor, rect);
        spanRects += rect;
        const int spanRows = view.rowSpan(span.anchor.row(), span.anchor.column());
        const int spanColumns = view.columnSpan(span.anchor.row(), span.anchor.column());
        for (int row = span.anchor.row(); row < span.anchor.row() + spanRows; ++row) {
            const int visualRow = rows->visualIndex(row);
            if (visualRow < range.firstRow || visualRow > range.lastRow)
                continue;
            for (int column = span.anchor.column(); column < span.anchor.column() + spanColumns; ++column) {
                const int visualColumn = columns->visualIndex(column);
                if (visualColumn < range.firstColumn || visualColumn > range.lastColumn)
                    continue;
                drawn[(visualRow - range.firstRow) * shownColumns + visualColumn - range.firstColumn] = true;
            }
        }
    }
    for (QRect dirty : area) {
        dirty.setBottom(qMin(dirty.bottom(), y));
        dirty.setRight(qMin(dirty.right(), x));
        if (!dirty.isValid())
            continue;
        int left = columns->visualIndexAt(dirty.left());
        int right = columns->visualIndexAt(dirty.right());
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = rows->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom)
            continue;
        for (int visualRow = top; visualRow <= bottom; ++visualRow) {
            const int row = rows->logicalIndex(visualRow);
            if (rows->isSectionHidden(row))
                continue;
            const int rowY = view.rowViewportPosition(row) + offset.y();
            const int rowHeight = view.rowHeight(row) - gridSize;
            for (int visualColumn = left; visualColumn <= right; ++visualColumn) {
                const int bit = (visualRow - range.firstRow) * shownColumns + visualColumn - range.firstColumn;
                if (bit < 0 || bit >= drawn.size() || drawn[bit])
                    continue;
                drawn[bit] = true;
                const int column = columns->logicalIndex(visualColumn);
                if (columns->isSectionHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column, root);
                if (index.isValid())
                    add(index, QRect(view.columnViewportPosition(column) + offset.x(), rowY,
                                     view.columnWidth(column) - gridSize, rowHeight));
            }
        }
    }

    // The background where no cell covers it, then the cells over it. Over the rows the grid's
    // column lines are written with the background, row by row: drawn after it, down each column,
    // each of their pixels met memory the background had left. Only where nothing else draws on
    // those pixels: no span (its inner lines are not drawn), our delegate (which keeps to its
    // cell's rectangle), no scroll offset.
    const QRegion uncovered = covered.isEmpty() ? region : region.subtracted(covered);
    QRegion plain = uncovered;
    if (gridColour.isValid() && gridColour.alpha() == 255 && ownDelegates && offset.isNull()) {
        QRegion patterned = uncovered & QRect(0, 0, x + 1, y + 1);
        if (!spanRects.isEmpty())
            patterned -= spanRects;
        if (!patterned.isEmpty()) {
            QImage row(x + 1, 1, QImage::Format_RGB32);
            row.fill(background.color());
            const QRgb line = gridColour.rgba();
            for (int visual = 0; visual < columns->count(); ++visual) {
                const int column = columns->logicalIndex(visual);
                if (columns->isSectionHidden(column))
                    continue;
                const int lineX = view.columnViewportPosition(column) + view.columnWidth(column) - 1;
                if (lineX >= 0 && lineX <= x)
                    row.setPixel(lineX, 0, line);
            }
            const QBrush pattern(row);
            for (const QRect& rect : patterned)
                painter.fillRect(rect, pattern);
            plain -= patterned;
            *columnLinesDrawn = patterned;
        }
    }
    for (const QRect& rect : plain)
        painter.fillRect(rect, background);
    QStyleOptionViewItem cellOption = option;
    for (const CellPaint& cell : qAsConst(cells)) {
        cellOption.rect = cell.rect;
        cellOption.state = cell.state;
        if (enabled)
            cellOption.palette.setCurrentColorGroup(cell.group);
        if (cell.rowPanel)
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &cellOption, &painter, &view);
        QAbstractItemDelegate* delegate = view.itemDelegate(cell.index);
        if (const QWidget* editor = view.indexWidget(cell.index)) {
            painter.save();
            painter.setClipRect(editor->geometry());
            delegate->paint(&painter, cellOption, cell.index);
            painter.restore();
        } else {
            delegate->paint(&painter, cellOption, cell.index);
        }
    }
    return true;
}

} // namespace TableGrid
