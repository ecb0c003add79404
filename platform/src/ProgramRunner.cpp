#include "platform/ProgramRunner.h"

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

class LinuxProgramRunner : public IProgramRunner
{
public:
    ProgramRun run(const QString& program, const QStringList& arguments, int timeLimitMs,
                   const std::atomic_bool* cancel) override
    {
        ProgramRun result;
        const QString file = QStandardPaths::findExecutable(program);
        if (file.isEmpty()) {
            result.outcome = ProgramRun::Outcome::NotInstalled;
            result.problem = QStringLiteral("The program '%1' is not installed.").arg(program);
            return result;
        }
        QProcess process;
        process.setProgram(file);
        process.setArguments(arguments);
        // The converters ask nothing; one that reads its input (ffmpeg does, for keys) sees its end.
        process.setStandardInputFile(QProcess::nullDevice());
        process.setReadChannel(QProcess::StandardOutput);
        process.start(QIODevice::ReadOnly);
        if (!process.waitForStarted(kStartWaitMs)) {
            result.outcome = ProgramRun::Outcome::FailedToStart;
            result.problem = QStringLiteral("The program '%1' could not be started: %2").arg(program, process.errorString());
            return result;
        }
        qCDebug(lcProgramRun) << "running" << file << arguments << "pid" << process.processId();
        QElapsedTimer clock;
        clock.start();
        const auto keepOutput = [&process, &result] {
            const QByteArray bytes = process.readAllStandardOutput();
            result.output += bytes.left(qMax(0, ProgramRun::kMaxOutputBytes - result.output.size()));
        };
        while (!process.waitForFinished(kPollMs)) {
            keepOutput();
            if (process.state() == QProcess::NotRunning)
                break;
            const bool cancelled = cancel && cancel->load();
            const bool late = timeLimitMs > 0 && clock.elapsed() >= timeLimitMs;
            if (!cancelled && !late)
                continue;
            process.kill();
            process.waitForFinished(kKillWaitMs);
            result.errorOutput = process.readAllStandardError();
            result.outcome = cancelled ? ProgramRun::Outcome::Cancelled : ProgramRun::Outcome::TimedOut;
            result.problem = cancelled ? QStringLiteral("The program '%1' was stopped.").arg(program)
                                       : QStringLiteral("The program '%1' took longer than %2 seconds and was stopped.")
                                             .arg(program)
                                             .arg(timeLimitMs / 1000.0);
            return result;
        }
        keepOutput();
        result.errorOutput = process.readAllStandardError();
        if (process.exitStatus() == QProcess::CrashExit) {
            result.outcome = ProgramRun::Outcome::Crashed;
            result.problem = QStringLiteral("The program '%1' crashed.").arg(program);
            return result;
        }
        result.outcome = ProgramRun::Outcome::Finished;
        result.exitCode = process.exitCode();
        if (result.exitCode != 0)
            result.problem = QStringLiteral("The program '%1' failed with code %2: %3")
                                 .arg(program)
                                 .arg(result.exitCode)
                                 .arg(QString::fromLocal8Bit(result.errorOutput.trimmed().right(400)));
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
