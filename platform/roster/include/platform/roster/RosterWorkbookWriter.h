#pragma once
// Writes a class roster into a workbook: the rows go into the first sheet from cell A1 on, text
// values as text cells, numbers as number cells, empty values as blank cells. Every other cell,
// sheet and part of an existing workbook stays as it was. The workbook is written beside the
// target and replaces it only once complete, so a failure leaves the file as it was.

#include "platform/Result.h"
#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class IRosterWorkbookWriter
{
public:
    virtual ~IRosterWorkbookWriter() = default;
    // Ok, or the sentence why nothing was written.
    virtual Status writeFirstSheet(const QString& path, const WorkbookRows& rows) = 0;
};

} // namespace Platform
