#pragma once
// A roster writer that writes nothing: it records what it was asked to write and answers with the
// failure a test gave it, if any.

#include "platform/roster/RosterWorkbookWriter.h"

#include <QStringList>

namespace Platform {

class FakeRosterWorkbookWriter : public IRosterWorkbookWriter
{
public:
    Status writeFirstSheet(const QString& path, const WorkbookRows& rows) override
    {
        asked.append(path);
        written = rows;
        if (!failure.isEmpty())
            return Status::fail(failure);
        return Status::ok();
    }

    QString failure;
    QStringList asked;
    WorkbookRows written;
};

} // namespace Platform
