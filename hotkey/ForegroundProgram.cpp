/*
 * Sorts the front window into a kind of program by a chain of tests in which the first match wins,
 * so their order is part of the rule.
 */
#include "hotkey/ForegroundProgram.h"

#include "platform/messages/ToolLinkConstants.h"

ForegroundProgram classifyForegroundWindow(const QString& title, const QString& className,
                                           ImpressWindows::Kind presentation)
{
    // The longer name must come first, because it contains the shorter one tested next: swapped,
    // an editing window would be taken for a running show.
    if (title.contains(QLatin1String("Microsoft PowerPoint"), Qt::CaseSensitive))
        return ForegroundProgram::PowerPointEditing;
    if (title.contains(QLatin1String("PowerPoint"), Qt::CaseSensitive))
        return ForegroundProgram::PowerPointShow;
    if (presentation == ImpressWindows::Kind::Editing)
        return ForegroundProgram::PowerPointEditing;
    if (presentation == ImpressWindows::Kind::SlideShow)
        return ForegroundProgram::PowerPointShow;
    const bool boardTitle = title.contains(QLatin1String("Sprel Pro"), Qt::CaseSensitive)
        || title.contains(QLatin1String("BRISEL WB"), Qt::CaseInsensitive)
        || title.contains(QLatin1String("Dovrel Pro"), Qt::CaseInsensitive);
    // A board title on a window of another class falls through to the tests below.
    if (boardTitle && className == QLatin1String(Platform::ToolLink::kBoardApplicationName))
        return ForegroundProgram::Board;
    if (title.contains(QLatin1String("Ovilo"), Qt::CaseInsensitive))
        return ForegroundProgram::Camera;
    return ForegroundProgram::Other;
}
