#pragma once
// A roster reader that reads nothing: it answers with the rows or the failure a test gave it and
// records the paths asked for.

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

    WorkbookRows rows;
    QString failure;
    QStringList asked;
};

} // namespace Platform
