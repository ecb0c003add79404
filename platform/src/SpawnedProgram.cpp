/*
 * Runs one child program and collects its output and errors through two pipes. After start(), the
 * caller repeats waitForEnd(), which waits, empties the pipes into buffers and checks for the
 * exit; the take methods hand those buffers over. m_ended guards the process id: once the child is
 * reaped, the system may give its number to another process, so it is neither signalled nor waited
 * for again.
 */
#include "SpawnedProgram.h"

#include <QFile>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform {

namespace {

// The spawn's settings: every signal back to its default and none blocked in the program,
// whatever the starting thread has.
struct SpawnAttributes
{
    posix_spawnattr_t attributes;
    SpawnAttributes()
    {
        posix_spawnattr_init(&attributes);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes, &all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        // Without these flags posix_spawn ignores both signal sets.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
};

struct FileActions
{
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
};

// The -1 left behind marks the descriptor as closed, so a second call does nothing.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Reads what the pipe holds into to; closes it at its end.
void drain(int& fd, QByteArray& to)
{
    char buffer[65536];
    while (fd >= 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            to.append(buffer, int(got));
        } else if (got == 0) {
            // A read of 0 bytes means that every write end is closed.
            closeFd(fd);
        } else if (errno != EINTR) {
            // EAGAIN only means the pipe is empty for now, so it stays open for the next round.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                closeFd(fd);
            return;
        }
    }
}

} // namespace

SpawnedProgram::~SpawnedProgram()
{
    if (running())
        kill();
    closePipes();
}

bool SpawnedProgram::start(const QString& file, const QStringList& arguments, QString* error)
{
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    // Close-on-exec keeps these ends out of programs that other threads start meanwhile; a copied
    // write end would hold the pipe open after this child has gone.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        // err needs no closing here: it is still {-1, -1} whichever of the two calls failed.
        closeFd(out[0]);
        closeFd(out[1]);
        return false;
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(&actions.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 lack the close-on-exec flag, so they survive into the program while
    // the originals close.
    posix_spawn_file_actions_adddup2(&actions.actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions.actions, err[1], STDERR_FILENO);
    const SpawnAttributes attributes;

    // argv points into these byte arrays, so words must live until posix_spawn returns. The file
    // is also the program's argument 0.
    QVector<QByteArray> words{QFile::encodeName(file)};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    QVector<char*> argv;
    for (QByteArray& word : words)
        argv << word.data();
    argv << nullptr;

    pid_t pid = -1;
    // posix_spawn returns the error number itself, which is why the message uses failed and not
    // errno.
    const int failed = posix_spawn(&pid, words.first().constData(), &actions.actions, &attributes.attributes,
                                   argv.data(), environ);
    // The parent must drop its write ends, or the pipes would never reach their end.
    closeFd(out[1]);
    closeFd(err[1]);
    if (failed != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(failed));
        closeFd(out[0]);
        closeFd(err[0]);
        return false;
    }
    // An object serves a single start, since m_ended and the results are not reset here. The read
    // ends become non-blocking so that drain() returns when a pipe is empty instead of hanging.
    m_pid = pid;
    m_out = out[0];
    m_err = err[0];
    ::fcntl(m_out, F_SETFL, ::fcntl(m_out, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_err, F_SETFL, ::fcntl(m_err, F_GETFL) | O_NONBLOCK);
    return true;
}

void SpawnedProgram::readPipes()
{
    drain(m_out, m_output);
    drain(m_err, m_errorOutput);
}

// True once the end is known. An exit with code 3 gives exitCode 3 and crashed false; a death by
// SIGKILL gives crashed true and exitCode -1.
bool SpawnedProgram::reap(bool block)
{
    if (m_ended)
        return true;
    if (m_pid <= 0)
        return false;
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child is still running.
    if (done == 0)
        return false;
    m_ended = true;
    if (done < 0) {
        // Reaped elsewhere: its end is known, not how.
        m_crashed = true;
        return true;
    }
    m_crashed = WIFSIGNALED(status);
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool SpawnedProgram::waitForEnd(int ms)
{
    if (m_ended)
        return true;
    // A program that never started counts as ended, so a caller's waiting loop stops.
    if (m_pid <= 0)
        return true;
    pollfd fds[2];
    int count = 0;
    for (int fd : {m_out, m_err}) {
        if (fd >= 0)
            fds[count++] = pollfd{fd, POLLIN, 0};
    }
    // With both pipes at their end only the program's exit is left to wait for: looked at
    // every few milliseconds.
    const int waitMs = count > 0 ? ms : std::min(ms, 5);
    int ready = -1;
    do {
        ready = ::poll(count > 0 ? fds : nullptr, nfds_t(count), waitMs);
    } while (ready < 0 && errno == EINTR);
    // Emptying the pipes first lets a child that is blocked on a full pipe carry on.
    readPipes();
    if (!reap(false))
        return false;
    // The child may have written more between the first read and its exit; this picks it up before
    // the pipes close.
    readPipes();
    closePipes();
    return true;
}

QByteArray SpawnedProgram::takeOutput()
{
    QByteArray taken;
    taken.swap(m_output);
    return taken;
}

QByteArray SpawnedProgram::takeErrorOutput()
{
    QByteArray taken;
    taken.swap(m_errorOutput);
    return taken;
}

void SpawnedProgram::kill()
{
    if (!running())
        return;
    ::kill(m_pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so the blocking wait comes to an end. What was written
    // before stays available to the take methods.
    reap(true);
    readPipes();
    closePipes();
}

void SpawnedProgram::closePipes()
{
    closeFd(m_out);
    closeFd(m_err);
}

} // namespace Platform
