/*
 * Finds Office windows by class name. An enumeration first stores the classes of all listed
 * windows, then hands the windows one by one to a callback, and getClassName() answers from that
 * store. The table and classNameBuffer are shared, so enumerations must neither nest nor overlap.
 */
#include "msoffice/OfficeWindowLookup.h"

#include <QHash>
#include <QLatin1String>

#include <cstring>

// The main window callback only fills these in and counts on; before a new search the positions
// must be back at kNoWindowPosition and the counter at 0.
qint32 wordWindowPosition = kNoWindowPosition;
qint32 excelWindowPosition = kNoWindowPosition;
qint32 powerPointWindowPosition = kNoWindowPosition;
qint32 windowEnumerationCounter = 0;
Platform::ProgramWindow wordMainWindow = 0;
Platform::ProgramWindow excelMainWindow = 0;
Platform::ProgramWindow powerPointMainWindow = 0;
char classNameBuffer[256] = {};

namespace {

// The class names of the windows the enumeration running now lists.
QHash<Platform::ProgramWindow, QByteArray>& listedClasses()
{
    static QHash<Platform::ProgramWindow, QByteArray> s_classes;
    return s_classes;
}

bool handOut(const QList<Platform::WindowEntry>& windows, WindowEnumCallback callback, quintptr argument)
{
    QHash<Platform::ProgramWindow, QByteArray>& classes = listedClasses();
    // Filled completely before the first call, so a callback may ask for the class of any listed
    // window, not just its own.
    classes.clear();
    for (const Platform::WindowEntry& entry : windows)
        classes.insert(entry.window, entry.className.toLatin1());
    bool completed = true;
    for (const Platform::WindowEntry& entry : windows) {
        if (!callback(entry.window, argument)) {
            completed = false;
            break;
        }
    }
    classes.clear();
    return completed;
}

// The class in classNameBuffer is name, whole, ignoring the case of letters.
bool classIs(const char* name)
{
    return QLatin1String(classNameBuffer).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

bool enumWindows(WindowEnumCallback callback, quintptr argument)
{
    return handOut(Platform::programWindows().topLevelWindows(), callback, argument);
}

bool enumChildWindows(Platform::ProgramWindow parent, WindowEnumCallback callback, quintptr argument)
{
    return handOut(Platform::programWindows().childWindows(parent), callback, argument);
}

int getClassName(Platform::ProgramWindow window, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // A window outside the running enumeration has no entry and gives an empty name and 0. One
    // byte is kept for the terminator: with size 4, "OpusApp" becomes "Opu" and 3 is returned.
    const QByteArray name = listedClasses().value(window).left(size - 1);
    std::memcpy(buffer, name.constData(), size_t(name.size()));
    buffer[name.size()] = '\0';
    return name.size();
}

bool officeMainWindowCallback(Platform::ProgramWindow window, quintptr)
{
    if (getClassName(window, classNameBuffer, sizeof(classNameBuffer)) > 0) {
        // The position test lets the first window of each program win; a second Word window
        // matches no branch and changes nothing.
        if (wordWindowPosition == kNoWindowPosition && (classIs("OpusApp") || classIs("libreoffice-writer"))) {
            wordWindowPosition = windowEnumerationCounter;
            wordMainWindow = window;
        } else if (excelWindowPosition == kNoWindowPosition && (classIs("xlMain") || classIs("libreoffice-calc"))) {
            excelWindowPosition = windowEnumerationCounter;
            excelMainWindow = window;
        } else if (powerPointWindowPosition == kNoWindowPosition
                   && (classIs("PPTFrameClass") || classIs("PP12FrameClass") || classIs("PP11FrameClass")
                       || classIs("libreoffice-impress"))) {
            powerPointWindowPosition = windowEnumerationCounter;
            powerPointMainWindow = window;
        }
    }
    // Windows without a match count too, so a position is the window's index in the list: the
    // third one gets 2 when the counter began at 0.
    ++windowEnumerationCounter;
    return true;
}

// The argument must be the address of a ProgramWindow, which is written only on a match. As a
// match stops the enumeration, enumChildWindows() returns false when the window was found and true
// when it was not.
bool wordDocumentWindowCallback(Platform::ProgramWindow window, quintptr argument)
{
    if (getClassName(window, classNameBuffer, sizeof(classNameBuffer)) <= 0)
        return true;
    if (!classIs("_WwG"))
        return true;
    *reinterpret_cast<Platform::ProgramWindow*>(argument) = window;
    return false;
}
