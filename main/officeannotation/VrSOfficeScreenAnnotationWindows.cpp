// Which Office document window lies under a screen rectangle, and the entry of an insertion.

#include "officeannotation/VrSOfficeScreenAnnotation.h"

#include "msoffice/OfficeWindowLookup.h"
#include "officeannotation/LibreOfficeInk.h"

#include "platform/OfficeObject.h"

using Platform::ProgramWindow;
using Platform::WindowEntry;

namespace {

bool windowMatches(const WindowEntry& entry, const QString& className, const QString& title)
{
    // Window classes compare without case; an empty title matches only an untitled window.
    return entry.className.compare(className, Qt::CaseInsensitive) == 0 && entry.title == title;
}

// The uppermost top-level window of that class and title.
WindowEntry topLevelWindow(const QString& className, const QString& title)
{
    for (const WindowEntry& entry : Platform::programWindows().topLevelWindows()) {
        if (windowMatches(entry, className, title))
            return entry;
    }
    return {};
}

// The first child of parent (its own children are not looked at) of that class and title.
WindowEntry childWindow(const WindowEntry& parent, const QString& className, const QString& title)
{
    if (!parent.window)
        return {};
    Platform::IProgramWindows& windows = Platform::programWindows();
    // Every window below parent, depth first: a child's own windows follow it.
    const QList<WindowEntry> below = windows.childWindows(parent.window);
    for (int i = 0; i < below.size(); i += 1 + windows.childWindows(below[i].window).size()) {
        if (windowMatches(below[i], className, title))
            return below[i];
    }
    return {};
}

// As the system's rectangles intersect: an empty one meets nothing.
bool meets(const QRect& rect, const WindowEntry& window)
{
    return window.window && !rect.isEmpty() && !window.geometry.isEmpty() && rect.intersects(window.geometry);
}

QString propertyText(Platform::IOfficeObject* object, const char* property)
{
    return object ? object->property(property).toString() : QString();
}

} // namespace

WindowEntry VrSOfficeScreenAnnotation::findWordDocumentWindow()
{
    const Object word = m_wordApp;
    if (!word)
        return {};
    const auto document = word->querySubObject("ActiveDocument");
    const auto window = document ? word->querySubObject("ActiveWindow") : nullptr;
    if (!window)
        return {};
    const WindowEntry frame =
        topLevelWindow(QStringLiteral("OpusApp"), propertyText(window.get(), "Caption") + QStringLiteral(" - Microsoft Word"));
    const WindowEntry pane = childWindow(frame, QStringLiteral("_WwF"), QString());
    const WindowEntry documentPane = childWindow(pane, QStringLiteral("_WwB"), propertyText(document.get(), "Name"));
    if (!documentPane.window)
        return {};
    ProgramWindow found = 0;
    enumChildWindows(documentPane.window, wordDocumentWindowCallback, quintptr(&found));
    if (!found)
        return {};
    for (const WindowEntry& entry : Platform::programWindows().childWindows(documentPane.window)) {
        if (entry.window == found)
            return entry;
    }
    return {};
}

WindowEntry VrSOfficeScreenAnnotation::findExcelDocumentWindow()
{
    const Object excel = m_excelApp;
    if (!excel)
        return {};
    const auto workbook = excel->querySubObject("ActiveWorkbook");
    const auto window = workbook ? excel->querySubObject("ActiveWindow") : nullptr;
    if (!window)
        return {};
    const WindowEntry frame =
        topLevelWindow(QStringLiteral("xlMain"), QStringLiteral("Microsoft Excel - ") + propertyText(window.get(), "Caption"));
    const WindowEntry desk = childWindow(frame, QStringLiteral("XLDESK"), QString());
    const QString name = propertyText(workbook.get(), "Name");
    const WindowEntry sheet = childWindow(desk, QStringLiteral("EXCEL7"), name);
    return sheet.window ? sheet : childWindow(desk, QStringLiteral("EXCEL95"), name);
}

WindowEntry VrSOfficeScreenAnnotation::findPowerPointSlideWindow()
{
    const Object powerPoint = m_powerPointApp;
    if (!powerPoint)
        return {};
    const auto window = powerPoint->querySubObject("ActiveWindow");
    if (!window)
        return {};
    const QString caption = propertyText(window.get(), "Caption");
    // The frame classes of the PowerPoint versions; each frame holds its slide pane the same way.
    WindowEntry frame = topLevelWindow(QStringLiteral("PPTFrameClass"), caption);
    if (!frame.window)
        frame = topLevelWindow(QStringLiteral("PP12FrameClass"), caption);
    if (!frame.window)
        frame = topLevelWindow(QStringLiteral("PP11FrameClass"), caption);
    const WindowEntry client = childWindow(frame, QStringLiteral("mdiClient"), QString());
    const WindowEntry view = childWindow(client, QStringLiteral("mdiClass"), QString());
    return childWindow(view, QStringLiteral("paneClassDC"), QStringLiteral("Slide"));
}

WindowEntry VrSOfficeScreenAnnotation::documentWindow(int application, const ZOrder& z)
{
    // LibreOffice draws its documents inside its frame window, which has no windows of its own.
    const WindowEntry office = libreOfficeWindow(application, z);
    if (office.window)
        return office;
    switch (application) {
    case Word: return findWordDocumentWindow();
    case Excel: return findExcelDocumentWindow();
    case PowerPoint: return findPowerPointSlideWindow();
    default: return {};
    }
}

int VrSOfficeScreenAnnotation::officeOwnerAt(const QRect& rect)
{
    return ownerAt(rect, nullptr);
}

int VrSOfficeScreenAnnotation::ownerAt(const QRect& rect, WindowEntry* libreOffice)
{
    // The places of this call's own scan: a check running while a finder below waits on an
    // application scans again, and the stack it sees then is not the one the owner is chosen by.
    const ZOrder z = scanOfficeZOrder();
    const int topmost = z.topmost();
    const auto owner = [&](int application, const WindowEntry& window) {
        if (libreOffice && LibreOfficeInk::applicationOf(window.className) == application)
            *libreOffice = window;
        return application;
    };
    if (topmost == NoOffice)
        return NoOffice;
    const WindowEntry own = documentWindow(topmost, z);
    if (!own.window)
        return NoOffice;
    if (meets(rect, own))
        return owner(topmost, own);
    WindowEntry other;
    switch (topmost) {
    case Word:
        if (z.excel < z.powerPoint && meets(rect, other = documentWindow(Excel, z)))
            return owner(Excel, other);
        return meets(rect, other = documentWindow(PowerPoint, z)) ? owner(PowerPoint, other) : NoOffice;
    case Excel:
        if (z.word < z.powerPoint && meets(rect, other = documentWindow(Word, z)))
            return owner(Word, other);
        return meets(rect, other = documentWindow(PowerPoint, z)) ? owner(PowerPoint, other) : NoOffice;
    default:
        if (z.word < z.excel && meets(rect, other = documentWindow(Word, z)))
            return owner(Word, other);
        return meets(rect, other = documentWindow(Excel, z)) ? owner(Excel, other) : NoOffice;
    }
}

bool VrSOfficeScreenAnnotation::insertPictureAt(int x, int y, int width, int height, const QString& pictureFile)
{
    WindowEntry libreOffice;
    const int owner = ownerAt(QRect(x, y, width, height), &libreOffice);
    if (libreOffice.window)
        return insertLibreOffice(owner, libreOffice, QRect(x, y, width, height), pictureFile);
    switch (owner) {
    case Excel:
        return insertExcel(x, y, width, height, pictureFile);
    case PowerPoint:
        return m_slideShowRunning == 1 ? insertPowerPointSlideShow(x, y, width, height, pictureFile)
                                       : insertPowerPointNormalView(x, y, width, height, pictureFile);
    case Word:
        return insertWord(x, y, width, height, pictureFile);
    default:
        return false;
    }
}
