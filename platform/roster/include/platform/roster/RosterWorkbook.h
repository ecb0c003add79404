#pragma once
// Reads a class roster workbook: the first worksheet's used range as rows of cell values, whole
// numbers as numbers (12, not 12.0), other numbers with their decimals, text as text, empty cells
// as empty values. The pick-a-student programs check the header and build the roster from it.

#include "platform/Result.h"

#include <QList>
#include <QString>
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
};

} // namespace Platform
