#include "TableGrid.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHeaderView>
#include <QPainter>
#include <QRegion>
#include <QSet>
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

// Where lines may show: the viewport less the spans among the shown cells that meet `area`, each
// kept one pixel at its top and left (right to left: right) on the first row, as the view clips
// its painter before drawing its grid. The table's sections are never moved, so the shown cells
// are one block of logical cells.
QRegion spanClip(const QTableView& view, const QRegion& area, const QPoint& offset, const VisualRange& range)
{
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* columns = view.horizontalHeader();
    const int top = rows->logicalIndex(range.firstRow);
    const int left = columns->logicalIndex(range.firstColumn);
    const int rowCount = view.model()->rowCount(view.rootIndex());
    const int columnCount = view.model()->columnCount(view.rootIndex());
    const int bottom = qMin(rowCount - 1, top + range.lastRow - range.firstRow);
    const int right = qMin(columnCount - 1, left + range.lastColumn - range.firstColumn);
    QRegion clip = view.viewport()->rect();
    if (top < 0 || left < 0)
        return clip;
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
            QRect rect = view.visualRect(view.model()->index(row, column, view.rootIndex()));
            const QModelIndex anchor = view.indexAt(view.isRightToLeft() ? rect.topRight() : rect.topLeft());
            const int spanTop = anchor.isValid() ? anchor.row() : row;
            const int spanLeft = anchor.isValid() ? anchor.column() : column;
            for (int r = qMax(0, spanTop); r < qMin(rowCount, spanTop + height); ++r)
                for (int c = qMax(0, spanLeft); c < qMin(columnCount, spanLeft + width); ++c)
                    covered[r * columnCount + c] = true;
            rect.translate(offset);
            if (!area.intersects(rect))
                continue;
            // The view tests the span's top row against both headers.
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
           const QColor& colour)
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
            fill(QRect(QPoint(lineX, dirty.top()), QPoint(lineX, dirty.bottom())));
        }
    }
}

} // namespace TableGrid
