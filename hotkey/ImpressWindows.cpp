/*
 * Tells Impress's editing windows from its slide show by window class, full-screen state and
 * owning program. The overloads without a list fetch the current windows and pass them to the one
 * that decides.
 */
#include "hotkey/ImpressWindows.h"

#include <algorithm>

namespace ImpressWindows {

namespace {

bool hasImpressClass(const Platform::WindowEntry& window)
{
    return window.className == QLatin1String(kWindowClass);
}

} // namespace

Kind kindOf(const Platform::WindowEntry& window, const QList<Platform::WindowEntry>& shown)
{
    if (!window.window)
        return Kind::None;
    if (!window.fullScreen)
        return hasImpressClass(window) ? Kind::Editing : Kind::None;
    if (hasImpressClass(window))
        return Kind::SlideShow;
    for (const Platform::WindowEntry& other : shown) {
        // A window whose program is unknown (0) must not match others that are unknown too, hence
        // the test of window.program before the comparison.
        if (other.shown && window.program && other.program == window.program && hasImpressClass(other))
            return Kind::SlideShow;
    }
    return Kind::None;
}

QList<Platform::WindowEntry> windowsOf(Kind kind, const QList<Platform::WindowEntry>& shown)
{
    QList<Platform::WindowEntry> found;
    for (const Platform::WindowEntry& window : shown) {
        // Judged against the whole list, since a show may be recognised only by another window of
        // its program.
        if (window.shown && kindOf(window, shown) == kind)
            found.append(window);
    }
    return found;
}

QList<Platform::WindowEntry> shownWindows()
{
    QList<Platform::WindowEntry> shown = Platform::programWindows().topLevelWindows();
    // remove_if keeps the order of the windows that stay, so uppermost remains first.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const Platform::WindowEntry& window) { return !window.shown; }),
                shown.end());
    return shown;
}

Kind kindOf(const Platform::WindowEntry& window)
{
    // Only a full-screen window needs the others to tell its program.
    return kindOf(window, window.fullScreen ? shownWindows() : QList<Platform::WindowEntry>());
}

Kind kindInFront()
{
    return kindOf(Platform::programWindows().foregroundWindow());
}

} // namespace ImpressWindows
