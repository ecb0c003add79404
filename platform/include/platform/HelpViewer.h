#pragma once
// Shows a compiled help file (.chm) with the first help viewer found on the PATH ("xchm", then
// "kchmviewer"), else with the desktop's handler for the file. A viewer is kept as a child of
// this object: while it runs, a further show() starts none. Programs are started through the
// process-wide starter (tests: FakeProgramStarter). GUI thread only.

#include "platform/ChildProgram.h"
#include "platform/Result.h"

#include <QString>

#include <functional>
#include <memory>

namespace Platform {

class HelpViewer
{
public:
    // `findProgram`: the absolute file of a program name on the PATH, empty when there is none.
    explicit HelpViewer(std::function<QString(const QString&)> findProgram = {});
    ~HelpViewer();

    // Starts a viewer with `helpFile`, or does nothing while the last one still runs.
    Status show(const QString& helpFile);
    bool isRunning() const;

private:
    std::function<QString(const QString&)> m_findProgram;
    std::unique_ptr<IChildProgram> m_viewer;
};

} // namespace Platform
