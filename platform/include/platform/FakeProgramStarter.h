#pragma once
// Records every start and open instead of running anything; installs itself for its lifetime.

#include "platform/ProgramStarter.h"

#include <QList>

namespace Platform {

class FakeProgramStarter : public IProgramStarter
{
public:
    struct Call
    {
        QString kind;           // "start", "startElevated" or "open"
        QString program;        // as given by the caller
        QStringList arguments;
        QString workingFolder;
    };

    FakeProgramStarter() { setProgramStarter(this); }
    ~FakeProgramStarter() override { setProgramStarter(nullptr); }

    Status start(const QString& program, const QStringList& arguments, const QString& folder) override
    { return record({"start", program, arguments, folder}); }
    Status startElevated(const QString& program, const QStringList& arguments, const QString& folder) override
    { return record({"startElevated", program, arguments, folder}); }
    Status open(const QString& document) override
    { return record({"open", document, {}, {}}); }

    QList<Call> calls;
    // When set, every call fails with this message (after being recorded).
    QString failWith;

private:
    Status record(Call call)
    {
        calls.append(std::move(call));
        return failWith.isEmpty() ? Status::ok() : Status::fail(failWith);
    }
};

} // namespace Platform
