#pragma once
// What a program asked of the restart helper on the command line, and the restart itself.

#include "platform/Result.h"

#include <QString>
#include <QStringList>

struct RestartRequest
{
    QString program;      // the program to start again; empty when none was named
    int delayMs = 1000;   // the wait before starting it

    // Reads "-restart" <path> and "-time" <milliseconds> from the whole command line, the
    // helper's own path included; other arguments are ignored and the last of a switch counts.
    // One pair of quotes around the path is dropped, for callers that quote a path with spaces.
    static RestartRequest fromArguments(const QStringList& arguments);
};

// Waits the delay on the calling thread and starts the program (a path relative to the current
// folder), with no arguments, in the current folder. Fails, starting nothing, when no program was
// named or its file does not exist.
Status restartProgram(const RestartRequest& request);
