#pragma once
// How the table's cells are drawn: as by the standard item delegate, but a cell that would show
// nothing (no text, picture, check box or background of its own, neither selected, current nor
// under the pointer) is skipped without building its style option. A table window can hold
// thousands of empty cells, and building the option of each (font, colours, a palette copy) made
// up most of a full repaint. GUI thread only.

#include <QStyle>
#include <QStyledItemDelegate>

class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // True when the standard delegate would draw nothing for the cell in this state.
    static bool drawsNothing(const QStyleOptionViewItem& option, const QModelIndex& index);
    // The same from the cell's state and its view alone, before any option is built.
    static bool drawsNothing(QStyle::State state, const QWidget* view, const QModelIndex& index);
};
