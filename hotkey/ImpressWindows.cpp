#include "hotkey/ImpressWindows.h"

namespace ImpressWindows {

namespace {

bool hasImpressClass(const Platform::TopLevelWindow& window)
{
    return window.className == QLatin1String(kWindowClass);
}

} // namespace

Kind kindOf(const Platform::TopLevelWindow& window, const QList<Platform::TopLevelWindow>& shown)
{
    if (!window.window)
        return Kind::None;
    if (!window.fullScreen)
        return hasImpressClass(window) ? Kind::Editing : Kind::None;
    if (hasImpressClass(window))
        return Kind::SlideShow;
    for (const Platform::TopLevelWindow& other : shown) {
        if (window.program && other.program == window.program && hasImpressClass(other))
            return Kind::SlideShow;
    }
    return Kind::None;
}

QList<Platform::TopLevelWindow> windowsOf(Kind kind, const QList<Platform::TopLevelWindow>& shown)
{
    QList<Platform::TopLevelWindow> found;
    for (const Platform::TopLevelWindow& window : shown) {
        if (kindOf(window, shown) == kind)
            found.append(window);
    }
    return found;
}

Kind kindOf(const Platform::TopLevelWindow& window)
{
    // Only a full-screen window needs the others to tell its program.
    return kindOf(window, window.fullScreen ? Platform::programWindows().shownWindows()
                                            : QList<Platform::TopLevelWindow>());
}

Kind kindInFront()
{
    return kindOf(Platform::programWindows().foregroundWindow());
}

} // namespace ImpressWindows
