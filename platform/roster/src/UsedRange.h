#pragma once
// The cells with a value of a worksheet, as the two roster readers find them in any order, and the
// used range they span turned into rows: the range from its first to its last row and column that
// hold a value, empty cells as empty values. Only cells with a value are kept while reading, and a
// range larger than a roster (kMaxRosterRows x kMaxRosterColumns) is refused before any row is
// built. Shared by the readers' sources only.

#include "platform/roster/RosterWorkbook.h"

#include <QHash>
#include <QPair>

namespace Platform {

class UsedRange
{
public:
    // row and column count from 1. An empty value is not a cell of the range.
    void add(int row, int column, const QVariant& value);
    // More cells than a roster's range can hold: the rest need not be read.
    bool overfull() const { return m_cells.size() > qint64(kMaxRosterRows) * kMaxRosterColumns; }

    // The rows, or why the range is refused (a clause: "its used range B2:XFD1048576 ...").
    Result<WorkbookRows> rows() const;

private:
    QHash<QPair<int, int>, QVariant> m_cells;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_firstColumn = 0;
    int m_lastColumn = 0;
};

// "A", "Z", "AA" ... for a column from 1.
QString columnName(int column);

} // namespace Platform
