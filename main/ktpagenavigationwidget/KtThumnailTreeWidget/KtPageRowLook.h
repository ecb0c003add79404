#pragma once
// The look that every page row shares, in the page tree and in the slide show's page list: the
// thumbnail in a column inset from the row's edges, the page number in orange over its top-left
// corner, and the highlight of the current page. GUI thread.

#include <QPixmap>

class KtLabel;
class QGraphicsView;
class QPoint;
class QWidget;

namespace KtPageRowLook {

// Lays out the thumbnail label (transparent for the mouse) and, when given, the hidden slide view
// below it in the row: an inner column with margins 12, 12, 12, 0 inside an outer row with margins
// 8 all round.
void layOutThumbnail(QWidget* row, KtLabel* thumbnail, QGraphicsView* view);

// The page number label, a child of the row at position: orange bold Arial 15 pt on transparent.
KtLabel* createNumberLabel(QWidget* row, int number, const QPoint& position);
void setNumber(KtLabel* label, int number);

// The picture scaled to the row less its margins (width - 40 by height - 28), ignoring its
// proportions; null for a null picture.
QPixmap fittedToRow(const QWidget* row, const QPixmap& picture);

// The current page's highlight from (12, 12) to the row's bottom right less 13 and 1 pixels, or
// nothing; for the row's paintEvent.
void paintHighlight(QWidget* row, bool highlighted);

} // namespace KtPageRowLook
