#pragma once
// Records every start and open instead of running anything; installs itself for its lifetime.
// Children it "starts" report what their owner did with them in childEvents.

#include "platform/ProgramStarter.h"

#include <QList>

#include <memory>

namespace Platform {

class FakeProgramStarter : public IProgramStarter
{
public:
    struct Call
    {
        QString kind;           // "start", "startElevated" or "open"
        QString program;        // as given by the caller
        QStringList arguments;
        QString workingFolder;
    };

    FakeProgramStarter() { setProgramStarter(this); }
    ~FakeProgramStarter() override { setProgramStarter(nullptr); }

    Status start(const QString& program, const QStringList& arguments, const QString& folder) override
    { return record({"start", program, arguments, folder}); }
    Status startElevated(const QString& program, const QStringList& arguments, const QString& folder) override
    { return record({"startElevated", program, arguments, folder}); }
    Status open(const QString& document) override
    { return record({"open", document, {}, {}}); }
    Result<std::unique_ptr<IChildProgram>> startChild(const QString& program, const QStringList& arguments) override
    {
        using Started = Result<std::unique_ptr<IChildProgram>>;
        const Status status = record({"startChild", program, arguments, {}});
        if (!status)
            return Started::fail(status.error());
        return Started::ok(std::make_unique<Child>(program, m_childEvents, childIgnoresTerminate));
    }

    QList<Call> calls;
    // When set, every call fails with this message (after being recorded).
    QString failWith;
    // When set, a child asked to end keeps running (as a hung program would).
    bool childIgnoresTerminate = false;
    // "terminate <program>" when a child was asked to end, "kill <program>" when its handle was
    // destroyed while it still ran; kept after the children are gone.
    const QStringList& childEvents() const { return *m_childEvents; }

private:
    class Child : public IChildProgram
    {
    public:
        Child(QString program, std::shared_ptr<QStringList> events, bool ignoresTerminate)
            : m_program(std::move(program)), m_events(std::move(events)), m_ignoresTerminate(ignoresTerminate) {}
        ~Child() override
        {
            if (m_running)
                m_events->append("kill " + m_program);
        }
        bool isRunning() const override { return m_running; }
        void terminate() override
        {
            if (!m_running)
                return;
            m_events->append("terminate " + m_program);
            m_running = m_ignoresTerminate;
        }

    private:
        QString m_program;
        std::shared_ptr<QStringList> m_events;
        bool m_ignoresTerminate;
        bool m_running = true;
    };

    Status record(Call call)
    {
        calls.append(std::move(call));
        return failWith.isEmpty() ? Status::ok() : Status::fail(failWith);
    }

    std::shared_ptr<QStringList> m_childEvents = std::make_shared<QStringList>();
};

} // namespace Platform
