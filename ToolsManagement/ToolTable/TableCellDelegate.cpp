/*
 * Skips the standard painting of cells that would leave no mark. paint() asks drawsNothing()
 * first, and whenever that cannot be sure the cell is blank it answers false, so the cell is
 * painted normally.
 */
#include "TableCellDelegate.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

bool unset(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    return !value.isValid() || value.isNull();
}

} // namespace

void TableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (drawsNothing(option, index))
        return;
    QStyledItemDelegate::paint(painter, option, index);
}

bool TableCellDelegate::drawsNothing(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return drawsNothing(option.state, option.widget, index);
}

bool TableCellDelegate::drawsNothing(QStyle::State state, const QWidget* view, const QModelIndex& index)
{
    // Tested before any model data is read: a marked cell shows its highlight even when empty.
    constexpr QStyle::State marked = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    if (state & marked)
        return false;
    // A style sheet can give every cell a border or a background of its own.
    if (!view || view->style()->inherits("QStyleSheetStyle"))
        return false;
    // Only missing, null or empty string data counts as no text; a number 0 is still painted.
    const QVariant text = index.data(Qt::DisplayRole);
    const bool noText = !text.isValid() || text.isNull()
        || (text.userType() == QMetaType::QString && text.toString().isEmpty());
    return noText && unset(index, Qt::DecorationRole) && unset(index, Qt::CheckStateRole)
        && unset(index, Qt::BackgroundRole);
}
