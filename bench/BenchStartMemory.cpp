// The board program's memory at idle after a start (run under Xvfb: xvfb-run -a -s "-screen 0
// 1920x1080x24" bench_start_memory). The program starts with a home, data, settings, cache and
// temporary folder of its own, as on a teacher's first start; once it has used next to no processor
// time for a while, its resident memory is read as `ps -o rss=` reads it. The last line is that
// memory over 90 MiB, below what the peer programs hold at idle.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr double kLimitMiB = 90;
// The start is over once the program has used less than this share of one core for kQuietMs.
constexpr double kIdleShare = 0.02;
constexpr qint64 kQuietMs = 3000;
constexpr qint64 kStartLimitMs = 90000;
constexpr int kPollMs = 250;
// Set in the environment of the program and so of everything it starts, which then ends with it.
constexpr char kMarker[] = "KT_BENCH_START_MEMORY_RUN";

QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processor time used so far, in clock ticks; empty once the process is gone.
std::optional<qint64> cpuTicks(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    const int close = stat.lastIndexOf(')');   // the program's name may hold spaces
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // After the name: state is field 3 of the line, utime 14 and stime 15.
    if (fields.size() < 13)
        return std::nullopt;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// Resident memory in KiB (VmRSS, what `ps -o rss=` shows).
qint64 residentKiB(qint64 pid)
{
    for (const QByteArray& line : procFile(pid, "status").split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Ends the processes whose environment carries the run's marker (the device server that the
// board program starts beside itself outlives it).
void endMarked(const QByteArray& marker)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == QCoreApplication::applicationPid())
            continue;
        if (procFile(pid, "environ").split('\0').contains(marker))
            ::kill(pid_t(pid), SIGTERM);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        Bench::out() << "# needs an X display: xvfb-run -a -s \"-screen 0 1920x1080x24\" bench_start_memory" << Qt::endl;
        return 2;
    }
    const QString program = QStringLiteral(KT_PROGRAM_DIR "/Sprel Pro V2.0");
    QTemporaryDir root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = root.filePath(QLatin1String(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QLatin1String(name), folder);
    }
    const QString runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    environment.insert(QLatin1String(kMarker), runId);
    const QByteArray marker = QByteArray(kMarker) + '=' + runId.toLatin1();

    QProcess board;
    board.setProcessEnvironment(environment);
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.setStandardOutputFile(QProcess::nullDevice());
    board.start(program, QStringList());
    if (!board.waitForStarted(10000)) {
        Bench::out() << "# the board program did not start: " << board.errorString() << Qt::endl;
        return 1;
    }
    const qint64 pid = board.processId();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);

    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    qint64 lastTicks = cpuTicks(pid).value_or(0);
    qint64 quietTicks = lastTicks;
    bool idle = false;
    while (clock.elapsed() < kStartLimitMs && board.state() == QProcess::Running) {
        QThread::msleep(kPollMs);
        const std::optional<qint64> ticks = cpuTicks(pid);
        if (!ticks)
            break;
        lastTicks = *ticks;
        const double share = double(lastTicks - quietTicks) / ticksPerSecond / (quiet.elapsed() / 1000.0);
        if (share > kIdleShare) {
            quiet.restart();
            quietTicks = lastTicks;
        } else if (quiet.elapsed() >= kQuietMs) {
            idle = true;
            break;
        }
    }
    const qint64 rss = idle ? residentKiB(pid) : 0;
    const double startSeconds = (clock.elapsed() - quiet.elapsed()) / 1000.0;

    board.terminate();
    if (!board.waitForFinished(10000)) {
        board.kill();
        board.waitForFinished(5000);
    }
    endMarked(marker);
    if (!idle) {
        Bench::out() << "# the board program did not come to rest within " << kStartLimitMs / 1000 << " s" << Qt::endl;
        return 1;
    }
    Bench::print(QStringLiteral("start_s"), startSeconds, 2);
    Bench::print(QStringLiteral("idle_rss_mib"), rss / 1024.0, 1);
    Bench::print(QStringLiteral("ratio"), rss / 1024.0 / kLimitMiB, 3);
    return 0;
}
