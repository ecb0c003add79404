#include "platform/OrderlyEnd.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {
namespace {

Q_LOGGING_CATEGORY(lcOrderlyEnd, "kt.platform.end", QtInfoMsg)

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler's end of the pipe to the event loop; -1 until installed.
int s_signalWrite = -1;

void onSignal(int number)
{
    // Only what a signal handler may do: the event loop hears of the signal through the pipe.
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = ::write(s_signalWrite, &byte, 1);
    (void)written;
}

struct ExitFiles
{
    QMutex mutex;
    QSet<QString> paths;
};

ExitFiles& exitFiles()
{
    // Never destroyed: the exit handler runs after static objects may have gone.
    static ExitFiles* s_files = new ExitFiles;
    return *s_files;
}

void removeExitFiles()
{
    ExitFiles& files = exitFiles();
    const QMutexLocker lock(&files.mutex);
    for (const QString& path : qAsConst(files.paths))
        ::unlink(QFile::encodeName(path).constData());
    files.paths.clear();
}

} // namespace

void endOnTerminationSignals()
{
    if (s_signalWrite >= 0 || !QCoreApplication::instance())
        return;
    int pipe[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe) != 0) {
        qCWarning(lcOrderlyEnd) << "No pipe for the termination signals; they end the program at once.";
        return;
    }
    ::fcntl(pipe[1], F_SETFL, ::fcntl(pipe[1], F_GETFL) | O_NONBLOCK);
    s_signalWrite = pipe[1];
    auto* notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [read = pipe[0]] {
        unsigned char number = 0;
        if (::read(read, &number, 1) != 1)
            return;
        qCInfo(lcOrderlyEnd) << "Ending on signal" << int(number);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // The next such signal takes the system's action: a program that does not end by itself in
    // time still ends.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

void removeAtExit(const QString& path)
{
    static const bool registered = [] { return std::atexit(&removeExitFiles) == 0; }();
    Q_UNUSED(registered)
    ExitFiles& files = exitFiles();
    const QMutexLocker lock(&files.mutex);
    files.paths.insert(path);
}

void forgetAtExit(const QString& path)
{
    ExitFiles& files = exitFiles();
    const QMutexLocker lock(&files.mutex);
    files.paths.remove(path);
}

} // namespace Platform
