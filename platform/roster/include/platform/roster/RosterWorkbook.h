#pragma once
// Reads a workbook: a worksheet's used range as rows of cell values, whole
// numbers as numbers (12, not 12.0), other numbers with their decimals, text as text, empty cells
// as empty values. The pick-a-student programs check the first sheet's header and build the
// roster from it; the resource index generator lists the sheets and reads the one chosen.

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Platform {

using WorkbookRows = QList<QList<QVariant>>;

// The largest used range a roster reader hands on: a header row and 100,000 students, each row
// 16 cells wide at most (a roster has 4 columns). A wider or longer range is refused with its
// size, so that a stray cell far down or to the right costs no memory.
inline constexpr int kMaxRosterRows = 100'001;
inline constexpr int kMaxRosterColumns = 16;

class IRosterWorkbook
{
public:
    virtual ~IRosterWorkbook() = default;
    // The rows, or the sentence why the file could not be read.
    virtual Result<WorkbookRows> readFirstSheet(const QString& path) = 0;
    // The names of the worksheets in workbook order (none for a workbook without sheets), or why
    // the file could not be read.
    virtual Result<QStringList> sheetNames(const QString& path) = 0;
    // The used range of the sheet numbered `number` (1 first, in workbook order), rows from its
    // first row and columns from its first column that hold a value, within the limits above.
    virtual Result<WorkbookRows> readSheet(const QString& path, int number) = 0;
};

} // namespace Platform
