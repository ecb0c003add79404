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

class IRosterWorkbook
{
public:
    virtual ~IRosterWorkbook() = default;
    // The rows, or the sentence why the file could not be read.
    virtual Result<WorkbookRows> readFirstSheet(const QString& path) = 0;
};

} // namespace Platform
