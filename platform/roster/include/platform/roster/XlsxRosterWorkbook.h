#pragma once
// The roster reader for ".xlsx" workbooks: the package through QuaZip, the first sheet named in
// "xl/workbook.xml" (and the others by number), its cells with shared and inline strings. Formulas
// give their cached values.

#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class XlsxRosterWorkbook : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override;
    Result<QStringList> sheetNames(const QString& path) override;
    Result<WorkbookRows> readSheet(const QString& path, int number) override;
};

} // namespace Platform
