#pragma once
// The roster reader for ".xlsx" workbooks: the package through QuaZip, the first sheet named in
// "xl/workbook.xml", its cells with shared and inline strings. Formulas give their cached values.

#include "platform/roster/RosterWorkbook.h"

namespace Platform {

class XlsxRosterWorkbook : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override;
};

} // namespace Platform
