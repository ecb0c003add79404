#pragma once
// A workbook reader that reads nothing: it answers with the rows (every sheet alike), the sheet
// names or the failure a test gave it and records the paths asked for.

#include "platform/roster/RosterWorkbook.h"

#include <QStringList>

namespace Platform {

class FakeRosterWorkbook : public IRosterWorkbook
{
public:
    Result<WorkbookRows> readFirstSheet(const QString& path) override
    {
        asked.append(path);
        if (!failure.isEmpty())
            return Result<WorkbookRows>::fail(failure);
        return Result<WorkbookRows>::ok(rows);
    }
    Result<QStringList> sheetNames(const QString& path) override
    {
        asked.append(path);
        if (!failure.isEmpty())
            return Result<QStringList>::fail(failure);
        return Result<QStringList>::ok(sheets);
    }
    Result<WorkbookRows> readSheet(const QString& path, int number) override
    {
        sheetsRead.append(number);
        return readFirstSheet(path);
    }

    WorkbookRows rows;
    QStringList sheets;
    QString failure;
    QStringList asked;
    QList<int> sheetsRead;
};

} // namespace Platform
