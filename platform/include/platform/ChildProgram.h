#pragma once
// A program that this process started and keeps as its child (see IProgramStarter::startChild),
// for helpers that live only as long as the window that started them. Destroying the handle kills
// the program when it still runs, so a helper never outlives its owner by accident.

#include <functional>

namespace Platform {

class IChildProgram
{
public:
    // Kills the program when it still runs.
    virtual ~IChildProgram() = default;

    virtual bool isRunning() const = 0;
    // Asks the program politely to end (it may clean up first); nothing when it does not run.
    virtual void terminate() = 0;
    // `handler` runs on the GUI thread once the program has ended, whatever ended it, and never
    // after the handle is destroyed; a later call replaces the handler. The handler must not
    // destroy the handle itself (defer that to the event loop).
    virtual void setFinishedHandler(std::function<void()> handler) = 0;
};

} // namespace Platform
