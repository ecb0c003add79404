#pragma once
// Starts the suite's programs and opens documents, without a shell: arguments are passed as a list,
// so nothing in a path or a setting can change what runs. Every start of a program goes through
// the process-wide starter, which tests replace with FakeProgramStarter.

#include "platform/ChildProgram.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Platform {

class IProgramStarter
{
public:
    virtual ~IProgramStarter() = default;

    // Starts `program` detached. A bare name ("Sprel Pro Server") is resolved in the program
    // folder; a path is used as it stands. An empty working folder means the program folder.
    virtual Status start(const QString& program, const QStringList& arguments = {},
                         const QString& workingFolder = {}) = 0;
    // The same with administrator rights where the desktop offers a way to ask for them.
    virtual Status startElevated(const QString& program, const QStringList& arguments = {},
                                 const QString& workingFolder = {}) = 0;
    // Opens a document or address with the desktop's default handler.
    virtual Status open(const QString& document) = 0;
    // Starts `program` (resolved as by start(), working folder the program folder) as a child that
    // the caller owns through the returned handle.
    virtual Result<std::unique_ptr<IChildProgram>> startChild(const QString& program,
                                                              const QStringList& arguments = {}) = 0;
};

// The starter of this process: the Linux one unless a test has set another.
IProgramStarter& programStarter();
// Replaces the starter (not owned); null restores the Linux one.
void setProgramStarter(IProgramStarter* starter);

// The absolute file name that start() runs for `program`.
QString resolveProgram(const QString& program);

} // namespace Platform
