/*
 * Shows a help file in the first viewer program found, and keeps that viewer as a child process.
 * While it runs, a further show() succeeds without starting anything, whichever file is asked for.
 * If no viewer is installed, the file goes to programStarter().open, and such a program is not
 * tracked by isRunning().
 */
#include "platform/HelpViewer.h"

#include "platform/ProgramStarter.h"

#include <QStandardPaths>

namespace Platform {
namespace {

const char* const kViewers[] = {"xchm", "kchmviewer"};

} // namespace

HelpViewer::HelpViewer(std::function<QString(const QString&)> findProgram)
    : m_findProgram(findProgram ? std::move(findProgram)
                                : [](const QString& name) { return QStandardPaths::findExecutable(name); })
{
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::isRunning() const
{
    return m_viewer && m_viewer->isRunning();
}

Status HelpViewer::show(const QString& helpFile)
{
    if (isRunning())
        return Status::ok();
    for (const char* name : kViewers) {
        const QString program = m_findProgram(QLatin1String(name));
        if (program.isEmpty())
            continue;
        auto started = programStarter().startChild(program, {helpFile});
        // A viewer that is found but does not start ends the search with its error; the next name
        // is not tried.
        if (!started)
            return Status::fail(started.error());
        m_viewer = std::move(started).value();
        return Status::ok();
    }
    m_viewer.reset();
    return programStarter().open(helpFile);
}

} // namespace Platform
