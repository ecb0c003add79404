#pragma once
// Plays back a run for each program instead of starting anything, and records the calls; installs
// itself for its lifetime. Calls may come from worker threads: the record is kept under a lock.

#include "platform/ProgramRunner.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <functional>

namespace Platform {

class FakeProgramRunner : public IProgramRunner
{
public:
    struct Call
    {
        QString program;
        QStringList arguments;
        int timeLimitMs = 0;
        // A fed run: the bytes of input it was given; -1 for a plain run.
        qint64 inputBytes = -1;
    };
    // The answer to one call; it may write files, wait for the cancel flag, and so on.
    using Behaviour = std::function<ProgramRun(const Call&, const std::atomic_bool* cancel)>;

    FakeProgramRunner() { setProgramRunner(this); }
    ~FakeProgramRunner() override { setProgramRunner(nullptr); }

    ProgramRun run(const QString& program, const QStringList& arguments, int timeLimitMs,
                   const std::atomic_bool* cancel) override
    {
        return answer(Call{program, arguments, timeLimitMs}, cancel);
    }

    // Takes the whole input (so that its producer sees it end), then answers as run() does.
    ProgramRun runFed(const QString& program, const QStringList& arguments, const InputFeed& feed, int timeLimitMs,
                      int, const std::atomic_bool* cancel) override
    {
        Call call{program, arguments, timeLimitMs, 0};
        QByteArray piece;
        while (feed(piece))
            call.inputBytes += piece.size();
        return answer(call, cancel);
    }

    // Set before the code under test runs; without one every program ends at once with code 0.
    void setBehaviour(Behaviour behaviour)
    {
        QMutexLocker lock(&m_mutex);
        m_behaviour = std::move(behaviour);
    }
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    // A run that ended the way outcome says, with that problem sentence.
    static ProgramRun ended(ProgramRun::Outcome outcome, const QString& problem = {}, int exitCode = -1)
    {
        ProgramRun run;
        run.outcome = outcome;
        run.exitCode = exitCode;
        run.problem = problem;
        return run;
    }

private:
    ProgramRun answer(const Call& call, const std::atomic_bool* cancel)
    {
        Behaviour behaviour;
        {
            QMutexLocker lock(&m_mutex);
            m_calls.append(call);
            behaviour = m_behaviour;
        }
        if (behaviour)
            return behaviour(call, cancel);
        ProgramRun finished;
        finished.outcome = ProgramRun::Outcome::Finished;
        finished.exitCode = 0;
        return finished;
    }

    mutable QMutex m_mutex;
    Behaviour m_behaviour;
    QList<Call> m_calls;
};

} // namespace Platform
