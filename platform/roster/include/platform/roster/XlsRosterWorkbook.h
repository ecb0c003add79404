#pragma once
// The roster reader for ".xls" workbooks (the binary format of older Excel versions), through
// FreeXL: its worksheets by name, and a worksheet's used range from the first to the last cell that
// holds a value.
// Dates and times come as the "YYYY-MM-DD" / "HH:MM:SS" texts FreeXL gives them.

#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class XlsRosterWorkbook : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override;
    Result<QStringList> sheetNames(const QString& path) override;
    Result<WorkbookRows> readSheet(const QString& path, int number) override;
};

} // namespace Platform
