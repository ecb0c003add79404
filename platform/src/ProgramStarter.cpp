#include "platform/ProgramStarter.h"

#include "platform/Folders.h"
#include "platform/ProcessWide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

Q_LOGGING_CATEGORY(lcProgramStart, "kt.platform.start")

namespace Platform {
namespace {

class LinuxProgramStarter : public IProgramStarter
{
public:
    Status start(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        const QString file = resolveProgram(program);
        if (!QFileInfo(file).isExecutable())
            return Status::fail(QStringLiteral("Could not start '%1': no such program in '%2'.")
                                    .arg(program, QFileInfo(file).absolutePath()));
        const QString folder = workingFolder.isEmpty() ? programFolder() : workingFolder;
        qint64 pid = 0;
        if (!QProcess::startDetached(file, arguments, folder, &pid))
            return Status::fail(QStringLiteral("Could not start '%1'.").arg(file));
        qCDebug(lcProgramStart) << "started" << file << arguments << "pid" << pid;
        return Status::ok();
    }

    Status startElevated(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        // pkexec asks the desktop's authentication agent; without it the program runs as the user.
        const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        if (pkexec.isEmpty())
            return start(program, arguments, workingFolder);
        const QString file = resolveProgram(program);
        if (!QFileInfo(file).isExecutable())
            return Status::fail(QStringLiteral("Could not start '%1': no such program.").arg(program));
        return start(pkexec, QStringList{file} + arguments, workingFolder);
    }

    Status open(const QString& document) override
    {
        const QUrl url = QUrl::fromUserInput(document, QDir::currentPath(), QUrl::AssumeLocalFile);
        if (!QDesktopServices::openUrl(url))
            return Status::fail(QStringLiteral("Could not open '%1': the desktop has no program for it.")
                                    .arg(document));
        return Status::ok();
    }
};

using Starter = ProcessWide<IProgramStarter, LinuxProgramStarter>;

} // namespace

IProgramStarter& programStarter()
{
    return Starter::get();
}

void setProgramStarter(IProgramStarter* starter)
{
    Starter::replace(starter);
}

QString resolveProgram(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    return programFile(program);
}

} // namespace Platform
