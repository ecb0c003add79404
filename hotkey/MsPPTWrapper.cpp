#include "hotkey/MsPPTWrapper.h"

#include "hotkey/ImpressWindows.h"
#include "hotkey/InputSimulator.h"
#include "hotkey/ServerLog.h"

#include "platform/ProgramWindows.h"
#include "platform/VirtualKeys.h"

namespace VK = Platform::VirtualKey;
using Platform::WindowEntry;

namespace {

void logOperation(const char* operation, const char* what)
{
    qCInfo(lcServer).nospace().noquote() << "MsPPTWrapper::" << operation << ": " << what;
}

} // namespace

MsPPTWrapper::MsPPTWrapper(QObject* parent)
    : QObject(parent)
{
}

MsPPTWrapper::~MsPPTWrapper() = default;

bool MsPPTWrapper::attachToPowerPoint()
{
    return attachTo(ImpressWindows::shownWindows());
}

bool MsPPTWrapper::attachTo(const QList<WindowEntry>& shown)
{
    m_attached = false;
    m_program = 0;
    for (const WindowEntry& window : shown) {
        if (window.className == QLatin1String(ImpressWindows::kWindowClass)) {
            m_program = window.program;
            m_attached = true;
            break;
        }
    }
    return m_attached;
}

void MsPPTWrapper::detachFromPowerPoint()
{
    m_attached = false;
    m_program = 0;
}

bool MsPPTWrapper::rootAnswers(const QList<WindowEntry>& shown) const
{
    for (const WindowEntry& window : shown) {
        if (window.program == m_program && window.className == QLatin1String(ImpressWindows::kWindowClass))
            return true;
    }
    return false;
}

QList<WindowEntry> MsPPTWrapper::windowsOf(Target target, const QList<WindowEntry>& shown) const
{
    const auto kind = target == Target::SlideShow ? ImpressWindows::Kind::SlideShow : ImpressWindows::Kind::Editing;
    QList<WindowEntry> found;
    for (const WindowEntry& window : ImpressWindows::windowsOf(kind, shown)) {
        if (window.program == m_program)
            found.append(window);
    }
    return found;
}

void MsPPTWrapper::clearVersionReady()
{
    m_versionReading.store(true, std::memory_order_release);
    m_versionReady.store(false, std::memory_order_release);
}

bool MsPPTWrapper::droppedDuringVersionRead(const char* operation) const
{
    // The read may run on another thread: nothing may look at the windows meanwhile.
    if (!m_versionReading.load(std::memory_order_acquire))
        return false;
    logOperation(operation, "dropped, the presentation program's version is being read");
    return true;
}

bool MsPPTWrapper::currentInSlideShow()
{
    if (droppedDuringVersionRead("currentInSlideShow") || !m_attached)
        return false;
    QList<WindowEntry> shown = ImpressWindows::shownWindows();
    if (!rootAnswers(shown)) {
        // Impress was closed, or closed and started again: once more from the start.
        detachFromPowerPoint();
        shown = ImpressWindows::shownWindows();
        if (!attachTo(shown))
            return false;
    }
    return !windowsOf(Target::SlideShow, shown).isEmpty();
}

int MsPPTWrapper::PPTVersion()
{
    qCDebug(lcServer) << "MsPPTWrapper::PPTVersion: LibreOffice Impress tells other programs no version";
    // The version read before stays; the flag follows it.
    m_versionReading.store(false, std::memory_order_release);
    m_versionReady.store(true, std::memory_order_release);
    // Only the object's own thread may hand it on.
    if (m_returnThread && m_returnThread != thread())
        moveToThread(m_returnThread);
    return -1;
}

void MsPPTWrapper::sendKey(const char* operation, Target target, bool retry, int modifiers, int virtualKey)
{
    if (droppedDuringVersionRead(operation))
        return;
    Platform::IProgramWindows& windows = Platform::programWindows();
    QList<WindowEntry> shown = ImpressWindows::shownWindows();
    if (!m_attached && !attachTo(shown)) {
        logOperation(operation, "LibreOffice Impress shows no window; nothing was sent");
        return;
    }
    if (!rootAnswers(shown)) {
        if (!retry) {
            logOperation(operation, "the LibreOffice Impress attached to has gone; nothing was sent");
            return;
        }
        detachFromPowerPoint();
        shown = ImpressWindows::shownWindows();
        if (!attachTo(shown)) {
            logOperation(operation, "LibreOffice Impress shows no window; nothing was sent");
            return;
        }
    }
    const QList<WindowEntry> targets = windowsOf(target, shown);
    if (targets.isEmpty()) {
        logOperation(operation, target == Target::SlideShow ? "no slide show runs; nothing was sent"
                                                            : "LibreOffice Impress shows no editing window; nothing was sent");
        return;
    }
    // The keys would type into whatever has the keyboard: only the window they are for may.
    const WindowEntry front = windows.foregroundWindow();
    bool inFront = false;
    for (const WindowEntry& window : targets)
        inFront = inFront || window.window == front.window;
    if (!inFront) {
        logOperation(operation, target == Target::SlideShow ? "the slide show is not in front; nothing was sent"
                                                            : "the editing window is not in front; nothing was sent");
        return;
    }
    if (sendKeyWithModifiers(modifiers, virtualKey) == 0)
        logOperation(operation, "the key could not be typed");
    else
        qCDebug(lcServer).nospace() << "MsPPTWrapper::" << operation << ": key " << virtualKey << " sent";
}

void MsPPTWrapper::nextSlideShow() { sendKey("nextSlideShow", Target::SlideShow, true, 0, VK::Right); }
void MsPPTWrapper::previousSlideShow() { sendKey("previousSlideShow", Target::SlideShow, true, 0, VK::Left); }
void MsPPTWrapper::blackSlide() { sendKey("blackSlide", Target::SlideShow, false, 0, 'B'); }
void MsPPTWrapper::whiteSlide() { sendKey("whiteSlide", Target::SlideShow, false, 0, 'W'); }
void MsPPTWrapper::exitSlideShow() { sendKey("exitSlideShow", Target::SlideShow, false, 0, VK::Escape); }
// The slide bounds are Impress's own: Page Down on the last slide does nothing there.
void MsPPTWrapper::nextSlide() { sendKey("nextSlide", Target::Editing, true, 0, VK::Next); }
void MsPPTWrapper::previousSlide() { sendKey("previousSlide", Target::Editing, true, 0, VK::Prior); }
// Shift+F5 starts the show at the slide the editing window shows.
void MsPPTWrapper::enterSlideShow()
{
    sendKey("enterSlideShow", Target::Editing, true, Qt::ShiftModifier, VK::F5);
}

void MsPPTWrapper::notOnThisSystem(const char* operation)
{
    if (m_toldWithoutKey.contains(operation))
        return;
    m_toldWithoutKey.insert(operation);
    logOperation(operation, "LibreOffice Impress has no key for this; it does nothing here");
}

void MsPPTWrapper::penTool() { notOnThisSystem("penTool"); }
void MsPPTWrapper::togglePenTool(const QColor& color)
{
    Q_UNUSED(color)
    notOnThisSystem("togglePenTool");
}
void MsPPTWrapper::eraserTool() { notOnThisSystem("eraserTool"); }
void MsPPTWrapper::cursorTool() { notOnThisSystem("cursorTool"); }
void MsPPTWrapper::highlighterTool() { notOnThisSystem("highlighterTool"); }
void MsPPTWrapper::laserTool() { notOnThisSystem("laserTool"); }
void MsPPTWrapper::clearSlide() { notOnThisSystem("clearSlide"); }
void MsPPTWrapper::browseSlides() { notOnThisSystem("browseSlides"); }
void MsPPTWrapper::browseMode() { notOnThisSystem("browseMode"); }
void MsPPTWrapper::zoomIn() { notOnThisSystem("zoomIn"); }
void MsPPTWrapper::zoomOut() { notOnThisSystem("zoomOut"); }
