#pragma once
// One program started with posix_spawn, its standard output and error read through pipes and its
// standard input the null device. Unlike a fork, a spawn copies none of the caller's memory
// mappings: a board program holding a large lesson starts a converter in a few milliseconds
// instead of a tenth of a second, and several threads can start converters at once without
// waiting on each other. Used on one thread; the program is killed and reaped when the object
// goes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace Platform {

class SpawnedProgram
{
public:
    SpawnedProgram() = default;
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    // file: the program's absolute path. False, with the reason in error, when it cannot start.
    bool start(const QString& file, const QStringList& arguments, QString* error);
    pid_t pid() const { return m_pid; }

    // Waits up to ms for output or the program's end, and reads what it wrote meanwhile. True
    // once the program has ended (and been reaped); its last output is read then.
    bool waitForEnd(int ms);
    bool running() const { return m_pid > 0 && !m_ended; }
    // What the program wrote since the last take.
    QByteArray takeOutput();
    QByteArray takeErrorOutput();
    // Kills the program and waits for its end.
    void kill();

    // Once ended: whether a signal ended it, and its exit code otherwise.
    bool crashed() const { return m_crashed; }
    int exitCode() const { return m_exitCode; }

private:
    void readPipes();
    bool reap(bool block);
    void closePipes();

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    bool m_ended = false;
    bool m_crashed = false;
    int m_exitCode = -1;
    QByteArray m_output;
    QByteArray m_errorOutput;
};

} // namespace Platform
