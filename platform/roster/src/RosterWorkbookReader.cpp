#include "platform/roster/RosterWorkbookReader.h"

#include "platform/roster/XlsRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbook.h"

#include <QFileInfo>

namespace Platform {

Result<WorkbookRows> RosterWorkbookReader::readFirstSheet(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return XlsRosterWorkbook().readFirstSheet(path);
    return XlsxRosterWorkbook().readFirstSheet(path);
}

} // namespace Platform
