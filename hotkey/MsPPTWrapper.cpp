/*
 * Drives LibreOffice Impress along two separate paths. Navigation goes through sendKey, which
 * checks attachment and foreground against the windows shown at that moment and then types a key.
 * Pen, ink, zoom and sorter operations fetch a controller through officeDesktop and act on it and
 * its engine or frame. The paths share no connection: m_attached and m_program serve the keys,
 * m_office the objects. Both give way to a version read, so clearVersionReady has to be followed
 * by PPTVersion, or these operations stay dropped.
 */
#include "hotkey/MsPPTWrapper.h"

#include "hotkey/ImpressWindows.h"
#include "hotkey/InputSimulator.h"
#include "hotkey/PresentationPaths.h"
#include "hotkey/ServerLog.h"

#include "platform/LibreOfficeLink.h"
#include "platform/LibreOfficeModel.h"
#include "platform/OfficeAutomation.h"
#include "platform/ProgramWindows.h"
#include "platform/VirtualKeys.h"

namespace VK = Platform::VirtualKey;
using Platform::WindowEntry;

namespace {

void logOperation(const char* operation, const char* what)
{
    qCInfo(lcServer).nospace().noquote() << "MsPPTWrapper::" << operation << ": " << what;
}

// The show's pen widths, in the show's own unit (its default pen is 150).
constexpr double kPenWidth = 150.0;
// Four times the normal pen: 600 against 150.
constexpr double kHighlighterWidth = 600.0;
const QColor kPenColor(0, 0, 0);
const QColor kHighlighterColor(255, 255, 0);
// The editing view's zoom, in per cent.
constexpr int kZoomStep = 10;
// Tested before a step is taken: a zoom of 390 still goes to 400, and the next zoomIn stops there
// because 400 is above 399.
constexpr int kZoomMost = 399;
constexpr int kZoomLeast = 10;
constexpr char kSlideSorter[] = ".uno:DiaMode";

} // namespace

MsPPTWrapper::MsPPTWrapper(QObject* parent)
    : QObject(parent)
{
}

// Defined here because the header only forward-declares IOfficeObject, and destroying m_office
// needs the complete type.
MsPPTWrapper::~MsPPTWrapper() = default;

bool MsPPTWrapper::attachToPowerPoint()
{
    return attachTo(ImpressWindows::shownWindows());
}

// Clears the old attachment first, so a list without an Impress window leaves the object detached.
// The first matching window decides: if two Impress programs are running, the keys serve the one
// whose window comes first in the list.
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

// Program and class must both match. An Impress started anew under another program number does not
// count, nor does a window of another class that belongs to the old program.
bool MsPPTWrapper::rootAnswers(const QList<WindowEntry>& shown) const
{
    for (const WindowEntry& window : shown) {
        if (window.program == m_program && window.className == QLatin1String(ImpressWindows::kWindowClass))
            return true;
    }
    return false;
}

// ImpressWindows sorts out the kind of window; this keeps those of the attached program and
// preserves their order. A show run by a second Impress is therefore not found.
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

// The reading flag goes up before the ready flag goes down. With the release and acquire pairs, a
// thread that sees the ready flag cleared here also sees that a read is in progress.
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
        // This list replaces the earlier one for the rest of the method, so that the program
        // attached to and the show looked for come from the same moment.
        shown = ImpressWindows::shownWindows();
        if (!attachTo(shown))
            return false;
    }
    return !windowsOf(Target::SlideShow, shown).isEmpty();
}

// Asks Impress nothing and leaves m_version alone. It has to run on the thread the object lives
// in, because moveToThread can only push an object away from its current thread. The move comes
// last, after both flags are written; without a return thread the object stays where it is.
int MsPPTWrapper::PPTVersion()
{
    qCDebug(lcServer) << "MsPPTWrapper::PPTVersion: LibreOffice Impress tells other programs no version";
    // The version read before stays; the flag follows it.
    m_versionReading.store(false, std::memory_order_release);
    // Written after the reading flag is lowered: whoever sees the read as ended can call an
    // operation at once without having it dropped.
    m_versionReady.store(true, std::memory_order_release);
    // Only the object's own thread may hand it on.
    if (m_returnThread && m_returnThread != thread())
        moveToThread(m_returnThread);
    return -1;
}

// Each check works on the list fetched before it, and the first that fails logs its reason and
// ends the call. `retry` matters only when the attached program has gone: with it, the method
// detaches, fetches the windows again and goes on with the Impress found now; without it, the key
// is given up. A detached object tries to attach in either case.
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
    // Windows are compared, not programs: when the editing window covers a running show, Right is
    // not sent, although both belong to the same Impress.
    bool inFront = false;
    for (const WindowEntry& window : targets)
        inFront = inFront || window.window == front.window;
    if (!inFront) {
        logOperation(operation, target == Target::SlideShow ? "the slide show is not in front; nothing was sent"
                                                            : "the editing window is not in front; nothing was sent");
        return;
    }
    // A result of 0 is taken as nothing typed.
    if (sendKeyWithModifiers(modifiers, virtualKey) == 0)
        logOperation(operation, "the key could not be typed");
    else
        qCDebug(lcServer).nospace() << "MsPPTWrapper::" << operation << ": key " << virtualKey << " sent";
}

// Stepping passes true for retry, so it survives a restart of Impress. The black, white and end
// keys below pass false: they were meant for the show of the program that has gone.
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

// Names stay in the set for the object's life, so an operation is logged once however often it is
// called.
void MsPPTWrapper::notOnThisSystem(const char* operation)
{
    if (m_toldWithoutKey.contains(operation))
        return;
    m_toldWithoutKey.insert(operation);
    logOperation(operation, "LibreOffice Impress has no equivalent; it does nothing here");
}

// Reasons are compared by their text. Two calls of penTool without a show log one line; if
// LibreOffice then stops answering, the reason differs and is logged too.
void MsPPTWrapper::cannotAct(const char* operation, const char* why)
{
    if (m_toldCannotAct.value(operation) == why)
        return;
    m_toldCannotAct.insert(operation, why);
    qCInfo(lcServer).nospace().noquote() << "MsPPTWrapper::" << operation << ": " << why << "; nothing was done";
}

// Forgetting the reason lets the next failure be logged again, even if it is the same one.
void MsPPTWrapper::acted(const char* operation)
{
    m_toldCannotAct.remove(operation);
    qCDebug(lcServer).nospace() << "MsPPTWrapper::" << operation << ": done";
}

// A kept root may belong to an office that was closed. The first round then gets no desktop from
// it and drops it, and the second looks up a new root. If the lookup itself finds nothing, the
// loop ends at once. After failure m_office is null, so the next operation starts with a lookup.
MsPPTWrapper::Object MsPPTWrapper::officeDesktop(const char* operation)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_office)
            m_office = Platform::officeAutomation().activeObject(QLatin1String(Platform::LibreOffice::kServiceManager));
        if (!m_office)
            break;
        if (Object desktop = Platform::LibreOffice::desktop(*m_office))
            return desktop;
        // The office attached to no longer answers: once more from the start.
        m_office.reset();
    }
    cannotAct(operation, "LibreOffice does not answer on its pipe (it takes the suite's listening setting at its next start)");
    return nullptr;
}

// The reason for a null result has been reported by then, here or in officeDesktop, so callers
// just return.
MsPPTWrapper::Object MsPPTWrapper::showController(const char* operation)
{
    const Object desktop = officeDesktop(operation);
    if (!desktop)
        return nullptr;
    Object controller = Platform::LibreOffice::runningSlideShow(*desktop);
    if (!controller)
        cannotAct(operation, "no slide show runs");
    return controller;
}

// A missing window is a failure only for a caller that passes `frame`; zoomBy does not and needs
// just the controller.
MsPPTWrapper::Object MsPPTWrapper::editingController(const char* operation, Object* frame)
{
    const Object desktop = officeDesktop(operation);
    if (!desktop)
        return nullptr;
    const Object document = Platform::LibreOffice::currentDocument(*desktop, Platform::LibreOffice::kPresentationDocument);
    Object controller = document ? document->querySubObject("getCurrentController()") : nullptr;
    if (controller && frame)
        *frame = controller->querySubObject("getFrame()");
    if (!controller || (frame && !*frame)) {
        cannotAct(operation, "LibreOffice shows no presentation");
        return nullptr;
    }
    return controller;
}

// The engine takes a single argument, a property given as a name and value pair. A missing engine
// and an answer that does not convert to true both give false. Nothing is logged here; the caller
// knows the operation's name and reports.
bool MsPPTWrapper::showEngineProperty(Platform::IOfficeObject& controller, const char* name, const QVariant& value)
{
    const Object engine = controller.querySubObject("getSlideShow()");
    return engine && engine->dynamicCall("setProperty(PropertyValue)",
                                         {QVariantMap{{QStringLiteral("Name"), QLatin1String(name)}, {QStringLiteral("Value"), value}}})
                         .toBool();
}

// The settings are made in order and stop at the first one refused; earlier ones stay as set. The
// mask removes the alpha byte: the highlighter's yellow is 0xFFFFFF00 in Qt, which would turn
// negative as an int, and goes out as 0xFFFF00.
bool MsPPTWrapper::showPen(const char* operation, const QColor& color, double width)
{
    if (droppedDuringVersionRead(operation))
        return false;
    const Object controller = showController(operation);
    if (!controller)
        return false;
    // The show's colours are red, green and blue in the low three bytes.
    const bool set = controller->setProperty("UsePen", true)
                     && controller->setProperty("PenColor", int(color.rgb() & 0xFFFFFF))
                     && controller->setProperty("PenWidth", width);
    // From the eraser back to drawing.
    if (!set || !showEngineProperty(*controller, "SwitchPenMode", true)) {
        cannotAct(operation, "the slide show refused its pen");
        return false;
    }
    acted(operation);
    return true;
}

void MsPPTWrapper::penTool() { showPen("penTool", kPenColor, kPenWidth); }
void MsPPTWrapper::togglePenTool(const QColor& color) { showPen("togglePenTool", color, kPenWidth); }

void MsPPTWrapper::highlighterTool()
{
    // Impress draws its ink opaque: the highlighter is a wide pen of the marker's colour.
    if (showPen("highlighterTool", kHighlighterColor, kHighlighterWidth) && !m_toldWithoutKey.contains("highlighterTool")) {
        // Shares the set with notOnThisSystem, but the tool does work here: the note is logged
        // once, after the first success.
        m_toldWithoutKey.insert("highlighterTool");
        logOperation("highlighterTool", "LibreOffice Impress draws no translucent ink; the highlighter is a wide opaque pen");
    }
}

void MsPPTWrapper::eraserTool()
{
    if (droppedDuringVersionRead("eraserTool"))
        return;
    const Object controller = showController("eraserTool");
    if (!controller)
        return;
    // The eraser works on the pen's ink: the pen stays on, in its colour.
    if (!controller->property("UsePen").toBool())
        controller->setProperty("UsePen", true);
    if (!showEngineProperty(*controller, "SwitchEraserMode", true))
        return cannotAct("eraserTool", "the slide show refused its eraser");
    acted("eraserTool");
}

// Turning UsePen off undoes what the pen, highlighter and eraser turned on.
void MsPPTWrapper::cursorTool()
{
    if (droppedDuringVersionRead("cursorTool"))
        return;
    const Object controller = showController("cursorTool");
    if (!controller)
        return;
    if (!controller->setProperty("UsePen", false))
        return cannotAct("cursorTool", "the slide show kept its pen");
    acted("cursorTool");
}

void MsPPTWrapper::clearSlide()
{
    if (droppedDuringVersionRead("clearSlide"))
        return;
    const Object controller = showController("clearSlide");
    if (!controller)
        return;
    if (!showEngineProperty(*controller, "EraseAllInk", true))
        return cannotAct("clearSlide", "the slide show kept its ink");
    // The show forgets the ink at once but draws the slide again only when it goes on: a pause
    // and its end make it.
    controller->dynamicCall("pause()");
    // Must follow the pause, or the show would stay halted.
    controller->dynamicCall("resume()");
    acted("clearSlide");
}

void MsPPTWrapper::browseMode()
{
    if (droppedDuringVersionRead("browseMode"))
        return;
    Object frame;
    const Object controller = editingController("browseMode", &frame);
    if (!controller)
        return;
    if (!m_office || !Platform::LibreOffice::dispatch(*m_office, *frame, QLatin1String(kSlideSorter)))
        return cannotAct("browseMode", "the slide sorter could not be asked for");
    acted("browseMode");
}

// At a bound the call counts as done and clears an earlier failure: zooming out from 20 sets 10,
// and a further call leaves it there. A zoom that cannot be read as a number ends the call before
// anything is set.
void MsPPTWrapper::zoomBy(const char* operation, int step)
{
    if (droppedDuringVersionRead(operation))
        return;
    const Object controller = editingController(operation);
    if (!controller)
        return;
    bool read = false;
    const int zoom = controller->property("ZoomValue").toInt(&read);
    if (!read)
        return cannotAct(operation, "the editing view told no zoom");
    // The bounds of the editing view's zoom steps; at a bound nothing changes.
    if (step > 0 ? zoom > kZoomMost : zoom <= kZoomLeast)
        return acted(operation);
    if (!controller->setProperty("ZoomValue", zoom + step))
        return cannotAct(operation, "the editing view refused the zoom");
    acted(operation);
}

void MsPPTWrapper::zoomIn() { zoomBy("zoomIn", kZoomStep); }
void MsPPTWrapper::zoomOut() { zoomBy("zoomOut", -kZoomStep); }

void MsPPTWrapper::laserTool() { notOnThisSystem("laserTool"); }
void MsPPTWrapper::browseSlides() { notOnThisSystem("browseSlides"); }
