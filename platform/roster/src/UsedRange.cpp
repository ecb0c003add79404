/*
 * Collects cells in a hash while stretching four bounds, then fills the rectangle between them in
 * one go, so distinct cells may come in any order.
 */
#include "UsedRange.h"

namespace Platform {

QString columnName(int column)
{
    QString name;
    // The letters have no zero, hence n - 1: 28 gives 27 % 26 = 1, a B, then 27 / 26 = 1, an A, so
    // "AB".
    for (int n = column; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

void UsedRange::add(int row, int column, const QVariant& value)
{
    if (row < 1 || column < 1 || !value.isValid() || value.toString().isEmpty())
        return;
    m_cells.insert({row, column}, value);
    // Row 0 cannot be added, so it marks a range that is still empty.
    if (m_lastRow == 0) {
        m_firstRow = m_lastRow = row;
        m_firstColumn = m_lastColumn = column;
        return;
    }
    m_firstRow = qMin(m_firstRow, row);
    m_lastRow = qMax(m_lastRow, row);
    m_firstColumn = qMin(m_firstColumn, column);
    m_lastColumn = qMax(m_lastColumn, column);
}

Result<WorkbookRows> UsedRange::rows() const
{
    WorkbookRows rows;
    if (m_cells.isEmpty())
        return Result<WorkbookRows>::ok(rows);
    // In 64 bits, as the + 1 could overflow an int.
    const qint64 height = qint64(m_lastRow) - m_firstRow + 1;
    const qint64 width = qint64(m_lastColumn) - m_firstColumn + 1;
    if (height > kMaxRosterRows || width > kMaxRosterColumns) {
        return Result<WorkbookRows>::fail(
            QStringLiteral("its used range %1%2:%3%4 (%5 rows, %6 columns) is larger than a class list can be "
                           "(%7 rows, %8 columns)")
                .arg(columnName(m_firstColumn)).arg(m_firstRow).arg(columnName(m_lastColumn)).arg(m_lastRow)
                .arg(height).arg(width).arg(kMaxRosterRows).arg(kMaxRosterColumns));
    }
    rows.reserve(int(height));
    for (int row = m_firstRow; row <= m_lastRow; ++row) {
        QList<QVariant> values;
        values.reserve(int(width));
        // A gap gets value()'s default, an invalid QVariant.
        for (int column = m_firstColumn; column <= m_lastColumn; ++column)
            values.append(m_cells.value({row, column}));
        rows.append(values);
    }
    return Result<WorkbookRows>::ok(rows);
}

} // namespace Platform
