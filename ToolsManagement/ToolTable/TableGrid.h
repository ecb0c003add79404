#pragma once
// A table view's cells and its solid grid as the view draws them, for less. The grid is drawn as
// filled rectangles: the same pixels as the view's own grid (a line under each row and right of
// each column, across each painted rectangle, none inside a span), which the view draws as
// cosmetic lines, a pixel at a time. On a 60 x 60 table window those lines made some 470,000
// one-pixel spans, most of a full repaint; a rectangle fill writes them row by row. The cells are
// drawn without building a style option for those that show nothing, and the background is filled
// only where no cell's opaque highlight covers it: on a selected block (a merge leaves its block
// selected) the background, the row panel and the item panel each wrote the whole block before.
// GUI thread only.

class QBrush;
class QColor;
class QModelIndex;
class QPainter;
class QPoint;
class QStyleOptionViewItem;
class QTableView;

#include <QRegion>

namespace TableGrid {

// Paints the grid of `view` in `colour` with `painter`, open on the view's viewport: the lines of
// the rectangles of `region` (a paint event's region) as the view places them, `offset` being its
// dirty-region offset. The column lines are left out of `columnLinesDrawn`, where paintCells drew
// them.
void paint(const QTableView& view, QPainter& painter, const QRegion& region, const QPoint& offset,
           const QColor& colour, const QRegion& columnLinesDrawn = QRegion());

// Paints the background and the cells of `view` as the view would over its background (the
// viewport's own background not drawn), for the rectangles of `region` (a paint event's) with
// `painter` on the viewport: `option` is the view's item option, `hover` the cell under the
// pointer, `background` the viewport's background. The grid is drawn by paint(), but for the column
// lines in `columnLinesDrawn`, written with the background in `gridColour` (invalid: the grid is
// not drawn, none written). False, having drawn
// nothing, where the view's own drawing is needed: a style whose row panels this does not know,
// right to left, alternating rows, moved sections, a grid pen of the view's own.
bool paintCells(const QTableView& view, QPainter& painter, const QRegion& region, const QPoint& offset,
                const QStyleOptionViewItem& option, const QModelIndex& hover, const QBrush& background,
                const QColor& gridColour, QRegion* columnLinesDrawn);

} // namespace TableGrid
