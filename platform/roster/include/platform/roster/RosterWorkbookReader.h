#pragma once
// The roster reader a program uses: ".xls" files go to the FreeXL reader, every other file to the
// ".xlsx" reader (which refuses what is no workbook with its reason). The suffix is compared
// without regard to case.

#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class RosterWorkbookReader : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override;
    Result<QStringList> sheetNames(const QString& path) override;
    Result<WorkbookRows> readSheet(const QString& path, int number) override;
};

} // namespace Platform
