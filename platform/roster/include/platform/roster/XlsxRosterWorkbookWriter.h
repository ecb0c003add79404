#pragma once
// The roster writer for ".xlsx" workbooks: a new workbook of one sheet, or the first sheet of an
// existing one, whose other parts are copied as they are (still compressed). Text goes into inline
// strings, so the shared strings stay untouched; a cell written over keeps its format. A name
// ending in ".xls" is refused (that binary format has no writer here); any other name gets an
// ".xlsx" workbook under exactly that name.

#include "platform/roster/RosterWorkbookWriter.h"

namespace Platform {

class XlsxRosterWorkbookWriter : public IRosterWorkbookWriter
{
public:
    Status writeFirstSheet(const QString& path, const WorkbookRows& rows) override;
};

} // namespace Platform
