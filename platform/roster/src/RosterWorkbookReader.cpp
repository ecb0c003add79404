/*
 * Chooses a reader by the path's suffix, makes it for the one call and returns its result or error
 * unchanged, so the object holds no state.
 */
#include "platform/roster/RosterWorkbookReader.h"

#include "platform/roster/XlsRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbook.h"

#include <QFileInfo>

namespace Platform {

namespace {

bool isXls(const QString& path)
{
    // Just the text after the last dot counts: a.xls.bak goes to the ".xlsx" reader.
    return QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0;
}

} // namespace

Result<WorkbookRows> RosterWorkbookReader::readFirstSheet(const QString& path)
{
    return readSheet(path, 1);
}

Result<QStringList> RosterWorkbookReader::sheetNames(const QString& path)
{
    if (isXls(path))
        return XlsRosterWorkbook().sheetNames(path);
    return XlsxRosterWorkbook().sheetNames(path);
}

Result<WorkbookRows> RosterWorkbookReader::readSheet(const QString& path, int number)
{
    if (isXls(path))
        return XlsRosterWorkbook().readSheet(path, number);
    return XlsxRosterWorkbook().readSheet(path, number);
}

} // namespace Platform
