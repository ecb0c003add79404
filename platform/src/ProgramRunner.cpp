#include "platform/ProgramRunner.h"

#include "platform/MissingHelper.h"
#include "platform/ProcessWide.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcProgramRun, "kt.platform.run", QtInfoMsg)

namespace Platform {
namespace {

// How often a waiting run looks at its cancel flag and its time limit.
constexpr int kPollMs = 50;
constexpr int kStartWaitMs = 10000;
constexpr int kKillWaitMs = 5000;

// One run's process and record: the steps that the plain and the fed run share.
class Run
{
public:
    Run(const QString& program, ProgramRun& result) : m_program(program), m_result(result) {}

    // Finds the program on the PATH and starts it; false (with the outcome set) when it cannot.
    bool start(const QStringList& arguments, bool fed)
    {
        const QString file = QStandardPaths::findExecutable(m_program);
        if (file.isEmpty()) {
            m_result.outcome = ProgramRun::Outcome::NotInstalled;
            m_result.problem = QStringLiteral("The program '%1' is not installed.").arg(m_program);
            const HelperProgram helper = helperProgram(m_program);
            if (!helper.package.isEmpty()) {
                m_result.problem = QStringLiteral("The program '%1' is not installed (Debian package %2).").arg(m_program, helper.package);
                tellMissingHelper(helper.package, missingHelperSentence(helper.feature, helper.package));
            }
            return false;
        }
        m_process.setProgram(file);
        m_process.setArguments(arguments);
        // The converters ask nothing; one that reads its input (ffmpeg does, for keys) sees its end.
        if (!fed)
            m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setReadChannel(QProcess::StandardOutput);
        m_process.start(fed ? QIODevice::ReadWrite : QIODevice::ReadOnly);
        if (!m_process.waitForStarted(kStartWaitMs)) {
            m_result.outcome = ProgramRun::Outcome::FailedToStart;
            m_result.problem = QStringLiteral("The program '%1' could not be started: %2").arg(m_program, m_process.errorString());
            return false;
        }
        qCDebug(lcProgramRun) << "running" << file << arguments << "pid" << m_process.processId();
        m_clock.start();
        return true;
    }

    QProcess& process() { return m_process; }

    void keepOutput()
    {
        const QByteArray bytes = m_process.readAllStandardOutput();
        m_result.output += bytes.left(qMax(0, ProgramRun::kMaxOutputBytes - m_result.output.size()));
        // The error output is kept whole, but read as it comes so that the program never blocks on it.
        m_result.errorOutput += m_process.readAllStandardError();
    }

    // Kills the program when the cancel flag is raised or the time limit has passed; true then.
    bool stopWhenDue(int timeLimitMs, const std::atomic_bool* cancel)
    {
        const bool cancelled = cancel && cancel->load();
        const bool late = timeLimitMs > 0 && m_clock.elapsed() >= timeLimitMs;
        if (!cancelled && !late)
            return false;
        kill(cancelled ? ProgramRun::Outcome::Cancelled : ProgramRun::Outcome::TimedOut,
             cancelled ? QStringLiteral("The program '%1' was stopped.").arg(m_program)
                       : QStringLiteral("The program '%1' took longer than %2 seconds and was stopped.")
                             .arg(m_program)
                             .arg(timeLimitMs / 1000.0));
        return true;
    }

    void kill(ProgramRun::Outcome outcome, const QString& problem)
    {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
        keepOutput();
        m_result.outcome = outcome;
        m_result.problem = problem;
    }

    // Waits for the end, polling the cancel flag and the time limit; false when the run was stopped.
    bool waitForEnd(int timeLimitMs, const std::atomic_bool* cancel)
    {
        while (!m_process.waitForFinished(kPollMs)) {
            keepOutput();
            if (m_process.state() == QProcess::NotRunning)
                break;
            if (stopWhenDue(timeLimitMs, cancel))
                return false;
        }
        return true;
    }

    // The program has ended by itself: its outcome.
    void ended()
    {
        keepOutput();
        if (m_process.exitStatus() == QProcess::CrashExit) {
            m_result.outcome = ProgramRun::Outcome::Crashed;
            m_result.problem = QStringLiteral("The program '%1' crashed.").arg(m_program);
            return;
        }
        m_result.outcome = ProgramRun::Outcome::Finished;
        m_result.exitCode = m_process.exitCode();
        if (m_result.exitCode != 0)
            m_result.problem = QStringLiteral("The program '%1' failed with code %2: %3")
                                   .arg(m_program)
                                   .arg(m_result.exitCode)
                                   .arg(QString::fromLocal8Bit(m_result.errorOutput.trimmed().right(400)));
    }

private:
    const QString m_program;
    ProgramRun& m_result;
    QProcess m_process;
    QElapsedTimer m_clock;
};

class LinuxProgramRunner : public IProgramRunner
{
public:
    ProgramRun run(const QString& program, const QStringList& arguments, int timeLimitMs,
                   const std::atomic_bool* cancel) override
    {
        ProgramRun result;
        Run run(program, result);
        if (run.start(arguments, false) && run.waitForEnd(timeLimitMs, cancel))
            run.ended();
        return result;
    }

    ProgramRun runFed(const QString& program, const QStringList& arguments, const InputFeed& feed,
                      int timeLimitMs, int endWaitMs, const std::atomic_bool* cancel) override
    {
        ProgramRun result;
        Run run(program, result);
        if (!run.start(arguments, true))
            return result;
        QProcess& process = run.process();
        QByteArray piece;
        while (process.state() == QProcess::Running && feed(piece)) {
            process.write(piece);
            // Written out before the next piece, so that a slow program holds the feed back
            // instead of the pieces piling up here.
            while (process.bytesToWrite() > 0 && process.state() == QProcess::Running) {
                process.waitForBytesWritten(kPollMs);
                run.keepOutput();
                if (run.stopWhenDue(timeLimitMs, cancel))
                    return result;
            }
            if (run.stopWhenDue(timeLimitMs, cancel))
                return result;
        }
        process.closeWriteChannel();
        QElapsedTimer ending;
        ending.start();
        while (!process.waitForFinished(kPollMs)) {
            run.keepOutput();
            if (process.state() == QProcess::NotRunning)
                break;
            if (run.stopWhenDue(timeLimitMs, cancel))
                return result;
            if (ending.elapsed() >= endWaitMs) {
                run.kill(ProgramRun::Outcome::TimedOut,
                         QStringLiteral("The program '%1' did not end within %2 seconds of its input's end and was stopped.")
                             .arg(program)
                             .arg(endWaitMs / 1000.0));
                return result;
            }
        }
        run.ended();
        return result;
    }
};

using Runners = ProcessWide<IProgramRunner, LinuxProgramRunner>;

} // namespace

IProgramRunner& programRunner()
{
    return Runners::get();
}

void setProgramRunner(IProgramRunner* runner)
{
    Runners::replace(runner);
}

} // namespace Platform
