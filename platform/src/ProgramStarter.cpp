/*
 * Starts programs on Linux detached, detached through pkexec, or as a child tied to the object
 * that owns it, and opens documents with the desktop's program. A program name is first resolved
 * to a file and checked for being executable, so a missing one gives a failed Status with a
 * readable message before a process is made. Callers reach the starter through programStarter(),
 * and setProgramStarter() can put another in its place.
 */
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

Q_LOGGING_CATEGORY(lcProgramStart, "kt.platform.start", QtInfoMsg)

namespace Platform {
namespace {

// The message for a program that is not there to start; empty when `file` can be run.
QString missingProgram(const QString& program, const QString& file)
{
    if (QFileInfo(file).isExecutable())
        return {};
    return QStringLiteral("Could not start '%1': no such program in '%2'.")
        .arg(program, QFileInfo(file).absolutePath());
}

// Owns one process, so dropping the object kills a program that is still running. The finished
// handler can be set or replaced after the start, since the connected lambda looks it up when the
// process ends; one set after that end is not called for it.
class LinuxChildProgram : public IChildProgram
{
public:
    LinuxChildProgram()
    {
        // Its output goes where ours goes, so that nothing piles up unread in this process.
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &m_process,
                         [this] {
                             if (m_finished)
                                 m_finished();
                         });
    }
    ~LinuxChildProgram() override
    {
        // waitForFinished below can emit finished, and the owner's handler must not be called from
        // an object that is being destroyed.
        m_finished = nullptr;
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }

    Status start(const QString& file, const QStringList& arguments)
    {
        m_process.setProgram(file);
        m_process.setArguments(arguments);
        m_process.setWorkingDirectory(programFolder());
        m_process.start(QIODevice::ReadWrite);
        if (!m_process.waitForStarted())
            return Status::fail(QStringLiteral("Could not start '%1': %2").arg(file, m_process.errorString()));
        qCDebug(lcProgramStart) << "started child" << file << arguments << "pid" << m_process.processId();
        return Status::ok();
    }

    // A process that is still starting counts as running too.
    bool isRunning() const override { return m_process.state() != QProcess::NotRunning; }
    void terminate() override
    {
        if (isRunning())
            m_process.terminate();
    }
    void setFinishedHandler(std::function<void()> handler) override { m_finished = std::move(handler); }

private:
    static constexpr int kKillWaitMs = 3000;
    // Before the process, so that it outlives any report of the process's end.
    std::function<void()> m_finished;
    QProcess m_process;
};

class LinuxProgramStarter : public IProgramStarter
{
public:
    Status start(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        const QString file = resolveProgram(program);
        if (const QString missing = missingProgram(program, file); !missing.isEmpty())
            return Status::fail(missing);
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
        // Checked here because start() below only checks pkexec itself.
        if (!QFileInfo(file).isExecutable())
            return Status::fail(QStringLiteral("Could not start '%1': no such program.").arg(program));
        // pkexec becomes the program and the real file its first argument. findExecutable gave an
        // absolute path, so start() takes it as it stands. Success means that pkexec was launched,
        // not that the user granted the rights.
        return start(pkexec, QStringList{file} + arguments, workingFolder);
    }

    Status open(const QString& document) override
    {
        // A relative name that exists under the current directory becomes a file URL; text that
        // could be either is taken as a local file rather than a web address.
        const QUrl url = QUrl::fromUserInput(document, QDir::currentPath(), QUrl::AssumeLocalFile);
        if (!QDesktopServices::openUrl(url))
            return Status::fail(QStringLiteral("Could not open '%1': the desktop has no program for it.")
                                    .arg(document));
        return Status::ok();
    }

    Result<std::unique_ptr<IChildProgram>> startChild(const QString& program, const QStringList& arguments) override
    {
        using Started = Result<std::unique_ptr<IChildProgram>>;
        const QString file = resolveProgram(program);
        if (const QString missing = missingProgram(program, file); !missing.isEmpty())
            return Started::fail(missing);
        auto child = std::make_unique<LinuxChildProgram>();
        // On failure the unique_ptr destroys the child, whose destructor also kills a process that
        // was merely too slow to start.
        if (const Status started = child->start(file, arguments); !started)
            return Started::fail(started.error());
        return Started::ok(std::move(child));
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
    // A name with a slash is kept as a path, so a relative one depends on the current directory.
    if (program.contains(QLatin1Char('/')))
        return program;
    return programFile(program);
}

} // namespace Platform
