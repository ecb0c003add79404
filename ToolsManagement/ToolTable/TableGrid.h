#pragma once
// A table view's solid grid drawn as filled rectangles: the same pixels as the view's own grid (a
// line under each row and right of each column, across each painted rectangle, none inside a
// span), which the view draws as cosmetic lines, a pixel at a time. On a 60 x 60 table window
// those lines made some 470,000 one-pixel spans, most of a full repaint; a rectangle fill writes
// them row by row. GUI thread only.

class QColor;
class QPainter;
class QPoint;
class QRegion;
class QTableView;

namespace TableGrid {

// Paints the grid of `view` in `colour` with `painter`, open on the view's viewport: the lines of
// the rectangles of `region` (a paint event's region) as the view places them, `offset` being its
// dirty-region offset.
void paint(const QTableView& view, QPainter& painter, const QRegion& region, const QPoint& offset,
           const QColor& colour);

} // namespace TableGrid
