/*
 * Polls for an Office window in front that could take ink, and emits officeToolbarStateChanged
 * when the answer differs from the last one. Each tick of the timer runs check(), which ranks the
 * Office windows by stacking order, then asks either LibreOffice or the matching automation object
 * about its document, and finally looks at the pen. The application objects and the slide show
 * flag stay in members between ticks, while objects for documents, windows and sheets live for one
 * check. Destruction stops the timer and drops the Word, Excel and PowerPoint objects.
 */
#include "officeannotation/VrSOfficeScreenAnnotation.h"

#include "core/IApplication.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/OfficeWindowLookup.h"
#include "officeannotation/LibreOfficeInk.h"
#include "pen/DrawingStateMgr.h"

#include "platform/LibreOfficeLink.h"
#include "platform/LibreOfficeModel.h"
#include "platform/OfficeAutomation.h"
#include "platform/ProgramWindows.h"

#include <QTimerEvent>
#include <QWidget>

namespace {

constexpr char kWordProgId[] = "Word.Application";
constexpr char kExcelProgId[] = "Excel.Application";
constexpr char kPowerPointProgId[] = "PowerPoint.Application";
constexpr int kWatchIntervalMs = 400;
// "WindowState" of a minimised window, in all three applications.
constexpr int kMinimised = 2;

std::shared_ptr<Platform::IOfficeObject> lookUpRunning(const char* progId)
{
    return Platform::officeAutomation().activeObject(QLatin1String(progId));
}

} // namespace

// The lowest position wins, and it must be strictly lowest: Word 7, Excel 3, PowerPoint 9 gives
// Excel. A tie for the lowest gives NoOffice, which covers a scan that left all three at
// kNoWindowPosition.
int VrSOfficeScreenAnnotation::ZOrder::topmost() const
{
    if (word < excel && word < powerPoint)
        return Word;
    if (excel < word && excel < powerPoint)
        return Excel;
    if (powerPoint < word && powerPoint < excel)
        return PowerPoint;
    return NoOffice;
}

VrSOfficeScreenAnnotation::VrSOfficeScreenAnnotation(QObject* application, QObject* parent)
    : QObject(parent)
    , m_application(application)
{
    attachWord();
    attachExcel();
    attachPowerPoint();
    QTimerEvent first(0);
    // Settles the state at once instead of one interval later. The event is a dummy, as
    // timerEvent() does not read its argument.
    timerEvent(&first);
    startWatch();
}

VrSOfficeScreenAnnotation::~VrSOfficeScreenAnnotation()
{
    releaseAll();
}

void VrSOfficeScreenAnnotation::onException(int, QString, QString, QString)
{
}

void VrSOfficeScreenAnnotation::startWatch()
{
    // The id -1 means no timer, so a second call keeps the running one. Qt holds a coarse timer
    // within 5 percent, so ticks come about 380 to 420 ms apart.
    if (m_timerId == -1)
        m_timerId = startTimer(kWatchIntervalMs, Qt::CoarseTimer);
}

void VrSOfficeScreenAnnotation::attachWord()
{
    // Both members hold the same object: refresh() compares identities through m_wordObject, and
    // check() makes its calls through m_wordApp. Excel and PowerPoint are paired the same way.
    m_wordObject = lookUpRunning(kWordProgId);
    m_wordApp = m_wordObject;
}

void VrSOfficeScreenAnnotation::attachExcel()
{
    m_excelObject = lookUpRunning(kExcelProgId);
    m_excelApp = m_excelObject;
}

void VrSOfficeScreenAnnotation::attachPowerPoint()
{
    m_powerPointObject = lookUpRunning(kPowerPointProgId);
    m_powerPointApp = m_powerPointObject;
}

// Each application is held by two members, so both must be reset before its object can go. Setting
// the timer id back to -1 lets startWatch() work again.
void VrSOfficeScreenAnnotation::releaseAll()
{
    m_wordApp.reset();
    m_wordObject.reset();
    m_excelApp.reset();
    m_excelObject.reset();
    m_powerPointApp.reset();
    m_powerPointObject.reset();
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

// Ends Excel itself, not just the hold on it. The members are cleared before the call, so a nested
// call during Quit finds m_excelApp empty and returns; the local copy keeps the object alive until
// Quit is done.
void VrSOfficeScreenAnnotation::quitExcel()
{
    if (!m_excelApp)
        return;
    const Object excel = m_excelApp;
    m_excelApp.reset();
    m_excelObject.reset();
    excel->dynamicCall("Quit(void)");
}

VrSOfficeScreenAnnotation::ZOrder VrSOfficeScreenAnnotation::scanOfficeZOrder()
{
    // Reset before each scan, so a window closed since the last one leaves no old position or
    // handle behind.
    wordWindowPosition = excelWindowPosition = powerPointWindowPosition = kNoWindowPosition;
    wordMainWindow = excelMainWindow = powerPointMainWindow = 0;
    windowEnumerationCounter = 0;
    enumWindows(officeMainWindowCallback, 0);
    // The caller keeps these: a check running while a later automation call waits scans again.
    return ZOrder{wordWindowPosition, excelWindowPosition, powerPointWindowPosition,
                  wordMainWindow,     excelMainWindow,     powerPointMainWindow};
}

// An empty entry means the window ranked for this application is not a LibreOffice one, or has no
// shown frame; check() then goes on to the automation objects.
Platform::WindowEntry VrSOfficeScreenAnnotation::libreOfficeWindow(int application, const ZOrder& z) const
{
    const Platform::ProgramWindow window =
        application == Word ? z.wordWindow : application == Excel ? z.excelWindow : application == PowerPoint ? z.powerPointWindow : 0;
    if (!window)
        return {};
    const QList<Platform::WindowEntry> windows = Platform::programWindows().topLevelWindows();
    bool met = false;
    for (const Platform::WindowEntry& entry : windows) {
        met = met || entry.window == window;
        if (!met)
            continue;
        // Tested for each entry from the ranked window on, so a window of another class ends the
        // search. An untitled Writer window followed by a titled, shown Writer frame gives the
        // frame; followed by a Calc window, it gives an empty entry.
        if (LibreOfficeInk::applicationOf(entry.className) != application)
            return {};
        // LibreOffice keeps windows of its own unmapped and untitled beside its documents' frames:
        // the uppermost shown frame from there on is the document's.
        if (entry.shown && !entry.title.isEmpty())
            return entry;
    }
    return {};
}

// The result belongs to m_libreOffice and may be gone after the next call, so callers must not
// keep it. Asking for the desktop tests whether the kept connection still answers: a stale one
// fails in the first round, is dropped, and the second round looks up a new one.
Platform::IOfficeObject* VrSOfficeScreenAnnotation::libreOffice()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_libreOffice)
            m_libreOffice = Platform::officeAutomation().activeObject(QLatin1String(Platform::LibreOffice::kServiceManager));
        if (!m_libreOffice)
            return nullptr;
        if (Platform::LibreOffice::desktop(*m_libreOffice))
            return m_libreOffice.get();
        // Closed, or closed and started again: looked up once more.
        m_libreOffice.reset();
    }
    return nullptr;
}

bool VrSOfficeScreenAnnotation::checkLibreOffice(int application, const Platform::WindowEntry& window)
{
    Platform::IOfficeObject* office = libreOffice();
    if (!office)
        return false;
    // Writer and Calc leave m_slideShowRunning as it was.
    if (application == PowerPoint) {
        // A running show takes the ink whatever the pen, as PowerPoint's does.
        m_slideShowRunning = LibreOfficeInk::slideShowRuns(*office) ? 1 : 0;
        if (m_slideShowRunning == 1)
            return true;
    }
    return LibreOfficeInk::showsDocument(*office, window, application) && penCondition();
}

// Brings the pair of members for one application up to date, and returns false when it is not
// running. The references let one body serve all three applications.
bool VrSOfficeScreenAnnotation::refresh(int application)
{
    const char* progId = application == Word ? kWordProgId : application == Excel ? kExcelProgId : kPowerPointProgId;
    Object& wrapper = application == Word ? m_wordApp : application == Excel ? m_excelApp : m_powerPointApp;
    Object& reference = application == Word ? m_wordObject : application == Excel ? m_excelObject : m_powerPointObject;
    Object found = lookUpRunning(progId);
    if (!found) {
        if (application == Excel)
            quitExcel();
        else
            wrapper.reset();  // the reference stays held until the application is found again
        return false;
    }
    // The same running application: keep the reference already held and drop the one just got.
    if (!reference || reference->identity() != found->identity())
        reference = std::move(found);
    // Also restores a wrapper that was reset while the application could not be found.
    wrapper = reference;
    return true;
}

bool VrSOfficeScreenAnnotation::penCondition() const
{
    // The board's pens, also while a desktop mode shows: the ink the teacher is drawing.
    return normalState.currentTool == DrawingTool::Pens
           && (normalState.penType == PenType::Pencil || normalState.penType == PenType::Highlighter
               || normalState.penType == PenType::TexturePen);
}

// True when the Office window in front can take ink now. The tests that need no automation call
// come first, and the first one that fails ends the check.
bool VrSOfficeScreenAnnotation::check()
{
    auto* app = qobject_cast<IApplication*>(m_application.data());
    if (!app)
        return false;
    // A missing main window counts as hidden, so the check goes on.
    const QWidget* mainWindow = app->getMainWindow();
    if (mainWindow && mainWindow->isVisible())
        return false;

    const ZOrder z = scanOfficeZOrder();
    const int topmost = z.topmost();
    if (topmost == NoOffice)
        return false;
    const Platform::WindowEntry office = libreOfficeWindow(topmost, z);
    if (office.window)
        return checkLibreOffice(topmost, office);
    if (!refresh(topmost))
        return false;
    // Objects got here (documents, windows, sheets) are released when the check ends.
    switch (topmost) {
    case Word: {
        // A copy of the shared pointer, so the object outlives the calls below even if the member
        // is reset meanwhile.
        const Object word = m_wordApp;
        const auto document = word->querySubObject("ActiveDocument");
        const auto shapes = document ? document->querySubObject("Shapes()") : nullptr;
        // Each step is asked for only when the one before exists, so the single test of window
        // also covers a missing document or missing shapes.
        const auto window = shapes ? word->querySubObject("ActiveWindow") : nullptr;
        if (!window || window->property("WindowState").toInt() == kMinimised)
            return false;
        return penCondition();
    }
    case Excel: {
        const Object excel = m_excelApp;
        const auto window = excel->querySubObject("ActiveWindow");
        const auto sheet = window ? window->querySubObject("ActiveSheet") : nullptr;
        const auto shapes = sheet ? sheet->querySubObject("Shapes()") : nullptr;
        if (!shapes) {
            // Excel without a workbook to draw on is let go.
            quitExcel();
            return false;
        }
        // The window is not null here, because shapes could only be reached through it.
        if (window->property("WindowState").toInt() == kMinimised)
            return false;
        return penCondition();
    }
    case PowerPoint: {
        const Object powerPoint = m_powerPointApp;
        const auto presentation = powerPoint->querySubObject("ActivePresentation");
        if (!presentation)
            return false;
        // A running show is accepted before the window state and the pen are looked at.
        if (presentation->querySubObject("SlideShowWindow")) {
            m_slideShowRunning = 1;
            return true;
        }
        m_slideShowRunning = 0;
        const auto window = powerPoint->querySubObject("ActiveWindow");
        if (!window || window->property("WindowState").toInt() == kMinimised)
            return false;
        return penCondition();
    }
    }
    return false;
}

void VrSOfficeScreenAnnotation::timerEvent(QTimerEvent*)
{
    // A tick that arrives while check() is still waiting on an automation call is dropped, so
    // checks do not nest.
    if (m_busy)
        return;
    m_busy = true;
    bool state = false;
    // An exception leaving this method would keep m_busy set, and every later tick would return at
    // once. A failed check counts as false instead.
    try {
        state = check();
    } catch (...) {
        qCWarning(lcMsOffice) << "The Office window check failed; the Office toolbar is off.";
        state = false;
    }
    if (state != m_toolbarState) {
        // Stored before the signal, so slots run with the new state in place. m_busy is still set
        // then, so a tick during a slot is dropped too.
        m_toolbarState = state;
        emit officeToolbarStateChanged(state);
    }
    m_busy = false;
}
