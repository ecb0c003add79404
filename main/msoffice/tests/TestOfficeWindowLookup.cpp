// Finding the Office applications' windows among the desktop's windows (a window tree the fake
// window layer gives): the first main window of each application and its place, and Word's
// document window below a window.

#include "msoffice/OfficeWindowLookup.h"

#include "KtTestRegistry.h"

#include "platform/FakeProgramWindows.h"

#include <QtTest>

using Platform::FakeProgramWindows;
using Platform::ProgramWindow;
using Platform::WindowEntry;

namespace {

// Windows 1, 2, 3 ... of these classes, uppermost first.
QList<WindowEntry> windowsOf(const QStringList& classes, ProgramWindow first = 1)
{
    // Numbers are given in list order from first on: two classes with first 11 become windows 11
    // and 12. Apart from the number only the class differs, so a match can come from nothing else.
    QList<WindowEntry> windows;
    for (const QString& name : classes)
        windows << WindowEntry{first++, name, QString(), QRect(0, 0, 800, 600)};
    return windows;
}

// The lookup keeps its results in global variables that outlive a walk and a test. Without this
// call a position found earlier would stay and the count would not start at 0.
void resetPositions()
{
    wordWindowPosition = excelWindowPosition = powerPointWindowPosition = kNoWindowPosition;
    windowEnumerationCounter = 0;
}

using Positions = QList<qint32>;  // Word, Excel, PowerPoint

// Gathers the three globals in the order Word, Excel, PowerPoint, which the expected rows must
// follow.
Positions positions()
{
    return {wordWindowPosition, excelWindowPosition, powerPointWindowPosition};
}

} // namespace

// Runs the lookup's callbacks over window lists made of class names. The main window tests set the
// top-level windows, reset the globals, walk and then compare positions; the document window test
// walks the children of one window and gets its answer through the callback's argument.
class TestOfficeWindowLookup : public QObject
{
    Q_OBJECT

private slots:
    void mainWindows_data();
    void mainWindows();
    void withoutAReset();
    void wordDocumentWindow_data();
    void wordDocumentWindow();
    void noOfficeOnThisDesktop();
};

// A position is the window's place in the walk, counted from 0 over all windows and not just the
// Office ones.
void TestOfficeWindowLookup::mainWindows_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<Positions>("found");
    const qint32 none = kNoWindowPosition;
    QTest::newRow("case is ignored") << QStringList{"opusapp"} << Positions{0, none, none};
    QTest::newRow("the whole name is compared") << QStringList{"OpusAppX", "Opus", "xlMain2"} << Positions{none, none, none};
    QTest::newRow("the first of two Word windows stays") << QStringList{"OpusApp", "Notepad", "OpusApp"} << Positions{0, none, none};
    // Both classes stand for PowerPoint: the one at 1 is taken and the one at 2 no longer changes
    // it.
    QTest::newRow("PP11FrameClass met before PPTFrameClass") << QStringList{"Edit", "PP11FrameClass", "PPTFrameClass"}
                                                            << Positions{none, none, 1};
    // The empty class matches nothing but is still counted, which puts OpusApp at 1 instead of 0.
    QTest::newRow("an unreadable class takes a place") << QStringList{"", "OpusApp"} << Positions{1, none, none};
    QTest::newRow("Word at 4, PowerPoint at 2, no Excel") << QStringList{"a", "b", "PP12FrameClass", "c", "OpusApp"}
                                                         << Positions{4, none, 2};
    QTest::newRow("Excel") << QStringList{"Shell_TrayWnd", "XLMAIN"} << Positions{none, 1, none};
    // The start centre at 0 matches no application; Impress at 1, Writer at 2 and Calc at 3 give
    // Word 2, Excel 3, PowerPoint 1.
    QTest::newRow("LibreOffice's Impress, Writer and Calc stand for them")
        << QStringList{"libreoffice-startcenter", "libreoffice-impress", "libreoffice-writer", "libreoffice-calc"}
        << Positions{2, 3, 1};
    QTest::newRow("an Office window and a LibreOffice one: the first met") << QStringList{"libreoffice-writer", "OpusApp"}
                                                                            << Positions{0, none, none};
    // The name has 307 characters; cut short it is still longer than OpusApp, so it must not
    // match.
    QTest::newRow("a name past 255 characters is cut") << QStringList{"OpusApp" + QString(300, 'x')} << Positions{none, none, none};
}

void TestOfficeWindowLookup::mainWindows()
{
    QFETCH(QStringList, classes);
    QFETCH(Positions, found);
    FakeProgramWindows windows;
    windows.topLevels = windowsOf(classes);
    resetPositions();
    // True means the callback never stopped the walk, even after a match.
    QVERIFY(enumWindows(officeMainWindowCallback, 0));
    QCOMPARE(positions(), found);
    // The counter ends at the number of windows, so those after a match were visited too.
    QCOMPARE(windowEnumerationCounter, qint32(classes.size()));
}

void TestOfficeWindowLookup::withoutAReset()
{
    FakeProgramWindows windows;
    windows.topLevels = windowsOf({"Edit", "OpusApp"});
    resetPositions();
    QVERIFY(enumWindows(officeMainWindowCallback, 0));
    // The first walk counted two windows and found Word at 1. In this one OpusApp counts as 2 and
    // PPTFrameClass as 3, which leaves the counter at 4.
    windows.topLevels = windowsOf({"OpusApp", "PPTFrameClass"});
    QVERIFY(enumWindows(officeMainWindowCallback, 0));
    // Word keeps its first place; the count goes on, so PowerPoint's place is counted from it.
    QCOMPARE(positions(), (Positions{1, kNoWindowPosition, 3}));
    QCOMPARE(windowEnumerationCounter, 4);
}

void TestOfficeWindowLookup::wordDocumentWindow_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<ProgramWindow>("found");
    QTest::addColumn<QStringList>("visited");
    // The children are numbered from 11, so the first _WwG is 12; 13 and 14 must not be visited.
    QTest::newRow("the first of several, and the walk stops") << QStringList{"MsoCommandBar", "_WwG", "_WwG", "Edit"}
                                                             << ProgramWindow(12) << QStringList{"11", "12"};
    QTest::newRow("none") << QStringList{"MsoCommandBar", "_WwB"} << ProgramWindow(0) << QStringList{"11", "12"};
    QTest::newRow("case is ignored") << QStringList{"_wwg"} << ProgramWindow(11) << QStringList{"11"};
}

void TestOfficeWindowLookup::wordDocumentWindow()
{
    QFETCH(QStringList, classes);
    QFETCH(ProgramWindow, found);
    QFETCH(QStringList, visited);
    FakeProgramWindows windows;
    // The classes become children of window 7, the same window the walk below is started on.
    windows.children.insert(7, windowsOf(classes, 11));
    ProgramWindow document = 0;
    // The callback sees each window in turn until it answers no.
    static QStringList s_seen;
    // The list is static because the lambda captures nothing; it therefore keeps its entries
    // between data rows and has to be emptied for each.
    s_seen.clear();
    const WindowEnumCallback seeing = [](ProgramWindow window, quintptr argument) {
        s_seen << QString::number(window);
        return wordDocumentWindowCallback(window, argument);
    };
    // The walk returns false when the callback stops it, so true is expected just in the rows
    // where no document window exists. The address of document travels as the argument, and it
    // stays 0 if nothing matches.
    QCOMPARE(enumChildWindows(7, seeing, quintptr(&document)), found == 0);
    QCOMPARE(document, found);
    QCOMPARE(s_seen, visited);
}

void TestOfficeWindowLookup::noOfficeOnThisDesktop()
{
    // The desktop's own windows carry no Office class: nothing is found.
    FakeProgramWindows windows;
    // Soffice resembles an office program's name but is not one of the classes looked for, so it
    // must not be taken for Word, Excel or PowerPoint.
    windows.topLevels = windowsOf({"Sprel Pro V2.0", "xfce4-panel", "Soffice"});
    resetPositions();
    QVERIFY(enumWindows(officeMainWindowCallback, 0));
    QCOMPARE(positions(), (Positions{kNoWindowPosition, kNoWindowPosition, kNoWindowPosition}));
}

KT_TEST(TestOfficeWindowLookup)
#include "TestOfficeWindowLookup.moc"
