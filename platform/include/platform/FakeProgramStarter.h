#pragma once
// Records every start and open instead of running anything; installs itself for its lifetime.
// Children it "starts" report what their owner did with them in childEvents.

#include "platform/ProgramStarter.h"

#include <QList>

#include <functional>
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
        auto state = std::make_shared<ChildState>();
        state->program = program;
        state->ignoresTerminate = childIgnoresTerminate;
        m_children.append(state);
        return Started::ok(std::make_unique<Child>(state, m_childEvents));
    }

    // The child of the index-th successful startChild ends by itself: its owner's finished handler
    // runs, unless its handle is gone or it has ended already.
    void finishChild(int index)
    {
        const std::shared_ptr<ChildState> state = m_children.value(index);
        if (!state || !state->running)
            return;
        state->running = false;
        if (state->handleAlive && state->finished)
            state->finished();
    }
    int childCount() const { return int(m_children.size()); }

    QList<Call> calls;
    // When set, every call fails with this message (after being recorded).
    QString failWith;
    // When set, a child asked to end keeps running (as a hung program would).
    bool childIgnoresTerminate = false;
    // "terminate <program>" when a child was asked to end, "kill <program>" when its handle was
    // destroyed while it still ran; kept after the children are gone.
    const QStringList& childEvents() const { return *m_childEvents; }

private:
    struct ChildState
    {
        QString program;
        bool ignoresTerminate = false;
        bool running = true;
        bool handleAlive = true;
        std::function<void()> finished;
    };

    class Child : public IChildProgram
    {
    public:
        Child(std::shared_ptr<ChildState> state, std::shared_ptr<QStringList> events)
            : m_state(std::move(state)), m_events(std::move(events)) {}
        ~Child() override
        {
            m_state->handleAlive = false;
            if (m_state->running) {
                m_events->append("kill " + m_state->program);
                m_state->running = false;
            }
        }
        bool isRunning() const override { return m_state->running; }
        void terminate() override
        {
            if (!m_state->running)
                return;
            m_events->append("terminate " + m_state->program);
            m_state->running = m_state->ignoresTerminate;
        }
        void setFinishedHandler(std::function<void()> handler) override { m_state->finished = std::move(handler); }

    private:
        std::shared_ptr<ChildState> m_state;
        std::shared_ptr<QStringList> m_events;
    };

    Status record(Call call)
    {
        calls.append(std::move(call));
        return failWith.isEmpty() ? Status::ok() : Status::fail(failWith);
    }

    std::shared_ptr<QStringList> m_childEvents = std::make_shared<QStringList>();
    QList<std::shared_ptr<ChildState>> m_children;
};

} // namespace Platform
