#pragma once
// Runs a converter program (pdftoppm, ffmpeg ...) to its end on the calling thread, which is a
// worker thread: never the GUI thread, which must not wait. The program is found by its bare name
// on the PATH and gets its arguments as a list, never through a shell, so no file name can change
// what runs. A run ends by itself, at its time limit or when its cancel flag is raised; the
// program is then killed. A fed run also writes bytes to the program's standard input (raw video
// frames for ffmpeg) and, once the input is closed, waits a bounded time for the program's end.
// One process-wide runner, which tests replace with FakeProgramRunner.
// Thread-safe: several workers may run programs at once.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace Platform {

struct ProgramRun
{
    // The standard output kept of a run; a program that writes more goes on, the rest unread.
    static constexpr int kMaxOutputBytes = 1024 * 1024;

    enum class Outcome {
        Finished,       // ended by itself; see exitCode
        NotInstalled,   // no such program on the PATH
        FailedToStart,
        Crashed,
        TimedOut,       // killed at the time limit
        Cancelled,      // killed because the cancel flag was raised
    };

    Outcome outcome = Outcome::FailedToStart;
    int exitCode = -1;          // only for Finished
    QByteArray output;          // what the program wrote to its standard output, up to kMaxOutputBytes
    QByteArray errorOutput;     // everything the program wrote to its error output
    // Why the run did not succeed, as a sentence; empty for Finished with exit code 0.
    QString problem;

    bool succeeded() const { return outcome == Outcome::Finished && exitCode == 0; }
};

class IProgramRunner
{
public:
    virtual ~IProgramRunner() = default;

    // Runs program with arguments and waits for its end, at most timeLimitMs (0: no limit).
    // cancel may be null; it is read while the program runs, from this thread only.
    virtual ProgramRun run(const QString& program, const QStringList& arguments, int timeLimitMs,
                           const std::atomic_bool* cancel) = 0;

    // Gives the next piece of the program's input in `piece` and returns true, or returns false at
    // the end of the input. Called on the running thread; it may block until the piece is due.
    using InputFeed = std::function<bool(QByteArray& piece)>;
    // Runs program like run(), writing each piece of feed to its standard input as it comes. When
    // the feed ends, the input is closed and the program gets endWaitMs to finish (its output
    // written out); one that does not is killed (TimedOut). A program that ends while it is being
    // fed ends the run as it ended; the feed is not asked again.
    virtual ProgramRun runFed(const QString& program, const QStringList& arguments, const InputFeed& feed,
                              int timeLimitMs, int endWaitMs, const std::atomic_bool* cancel) = 0;
};

// The runner of this process: the Linux one unless a test has set another.
IProgramRunner& programRunner();
// Replaces the runner (not owned); null restores the Linux one.
void setProgramRunner(IProgramRunner* runner);

} // namespace Platform
