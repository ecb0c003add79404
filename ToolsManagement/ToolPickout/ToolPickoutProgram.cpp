/*
 * Sets the process-wide hooks the windows rely on, so call these before a window is made.
 */
#include "ToolPickoutProgram.h"

#include "KtChosePeople.h"
#include "ToolProcess.h"
#include "ToolWindowLinkClient.h"

void installToolPickout()
{
    installToolClassroomServices();
    KtChosePeople::setLinkMaker(&makeToolWindowLink<KtChosePeople>);
}

void installPickDemo()
{
    Vorin::Common::classroomServices().quit = [] { ToolProcess::quit(); };
}
