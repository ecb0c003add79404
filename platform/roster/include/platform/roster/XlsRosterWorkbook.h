#pragma once
// The roster reader for ".xls" workbooks (the binary format of older Excel versions), through
// FreeXL: the first worksheet, its used range from the first to the last cell that holds a value.
// Dates and times come as the "YYYY-MM-DD" / "HH:MM:SS" texts FreeXL gives them.

#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class XlsRosterWorkbook : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override;
};

} // namespace Platform
