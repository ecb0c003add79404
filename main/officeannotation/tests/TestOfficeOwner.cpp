// Which Office document window lies under the ink: the topmost application's, else one of the
// others by their places in the window stack; the three document window finders.

#include "OfficeWorld.h"

#include "KtTestRegistry.h"

#include <QtTest>

using Fixtures::FakeOfficeDesktop;

class TestOfficeOwner : public QObject
{
    Q_OBJECT

private slots:
    void owner_data();
    void owner();
    void topmostWithoutItsDocumentWindow();
    void finders();
    void scanDuringAFindersCallChangesNothing();
    void noOwnerNoInsertion();
};

namespace {

// Rectangles over the fake desktop's windows (its default places).
const QRect kOverWord(100, 200, 50, 40);
const QRect kOverOtherWord(100, 700, 50, 40);
const QRect kOverExcelSheet(800, 200, 50, 40);
const QRect kOverExcelTitle(800, 50, 50, 20);
const QRect kOverSlide(1400, 200, 50, 40);

} // namespace

void TestOfficeOwner::owner_data()
{
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("expected");
    QTest::newRow("Word above Excel, the ink over Excel's sheet") << "WE" << kOverExcelSheet << 2;
    QTest::newRow("PowerPoint, Excel, Word, the ink over Word") << "PEW" << kOverWord << 0;
    QTest::newRow("PowerPoint, Word, Excel, the ink over Word") << "PWE" << kOverWord << 1;
    QTest::newRow("Word, Excel, PowerPoint, the ink over the slide") << "WEP" << kOverSlide << 3;
    QTest::newRow("Word, PowerPoint, Excel, the ink over Excel: PowerPoint alone is tried") << "WPE" << kOverExcelSheet << 0;
    QTest::newRow("Word, Excel, PowerPoint, the ink over Excel") << "WEP" << kOverExcelSheet << 2;
    QTest::newRow("Excel on top, the ink over Word") << "EW" << kOverWord << 1;
    QTest::newRow("Excel on top, the ink over its title bar only") << "EWP" << kOverExcelTitle << 0;
    QTest::newRow("Word on top, the ink over its own document") << "WEP" << kOverWord << 1;
    QTest::newRow("two Word documents, the other one higher") << "wWE" << kOverWord << 1;
    QTest::newRow("two Word documents, the ink over the other one") << "wWE" << kOverOtherWord << 0;
    QTest::newRow("an empty rectangle") << "W" << QRect(100, 200, 0, 40) << 0;
    QTest::newRow("the third PowerPoint frame class") << "Q" << kOverSlide << 3;
    QTest::newRow("PowerPoint's oldest frame class") << "R" << kOverSlide << 3;
    QTest::newRow("no Office frame") << "." << kOverWord << 0;
}

void TestOfficeOwner::owner()
{
    QFETCH(QString, frames);
    QFETCH(QRect, rect);
    QFETCH(int, expected);
    FakeOfficeDesktop desktop;
    desktop.stack(frames);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QCOMPARE(note.officeOwnerAt(rect), expected);
}

void TestOfficeOwner::topmostWithoutItsDocumentWindow()
{
    // Word on top, its frame titled for another document: none, the others are not tried.
    FakeOfficeDesktop desktop;
    desktop.stack("WE");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    desktop.wordWindow->set("Caption", QStringLiteral("Report.docx"));
    const int excelCalls = desktop.excel->calls().size();
    QCOMPARE(note.officeOwnerAt(kOverExcelSheet), 0);
    QCOMPARE(desktop.excel->calls().size(), excelCalls);
}

void TestOfficeOwner::finders()
{
    FakeOfficeDesktop desktop;
    desktop.stack(".wWEP");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QCOMPARE(note.findWordDocumentWindow().className, QStringLiteral("_WwG"));
    QCOMPARE(note.findWordDocumentWindow().geometry, desktop.wordArea);
    QCOMPARE(note.findExcelDocumentWindow().className, QStringLiteral("EXCEL7"));
    QCOMPARE(note.findExcelDocumentWindow().geometry, desktop.excelSheet);
    QCOMPARE(note.findPowerPointSlideWindow().title, QStringLiteral("Slide"));
    QCOMPARE(note.findPowerPointSlideWindow().geometry, desktop.slidePane);

    // Excel's older sheet class.
    for (auto& windows : desktop.windows.children) {
        for (Platform::WindowEntry& entry : windows) {
            if (entry.className == QLatin1String("EXCEL7"))
                entry.className = QStringLiteral("EXCEL95");
        }
    }
    QCOMPARE(note.findExcelDocumentWindow().geometry, desktop.excelSheet);

    // A window of the chain missing, or the automation object a finder needs: none.
    desktop.workbook->set("Name", QStringLiteral("Other.xlsx"));
    QCOMPARE(note.findExcelDocumentWindow().window, Platform::ProgramWindow(0));
    desktop.wordDocument->set("Name", QStringLiteral("Other.docx"));
    QCOMPARE(note.findWordDocumentWindow().window, Platform::ProgramWindow(0));
    desktop.powerPoint->fail("ActiveWindow");
    QCOMPARE(note.findPowerPointSlideWindow().window, Platform::ProgramWindow(0));
}

void TestOfficeOwner::scanDuringAFindersCallChangesNothing()
{
    // Word above Excel above PowerPoint, the ink over Excel's sheet. While Word's finder waits
    // on Word, a check runs with PowerPoint on top for a moment: the owner is still chosen by the
    // stack the call itself saw.
    FakeOfficeDesktop desktop;
    desktop.stack("WEP");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    const QList<Platform::WindowEntry> seen = desktop.windows.topLevels;
    bool rescanned = false;
    desktop.word->whileCalling("ActiveDocument", [&] {
        if (rescanned)
            return;
        rescanned = true;
        desktop.windows.topLevels = {seen[2], seen[0], seen[1]};
        tick(note);
        desktop.windows.topLevels = seen;
    });
    QCOMPARE(note.officeOwnerAt(kOverExcelSheet), 2);
    QVERIFY(rescanned);
}

void TestOfficeOwner::noOwnerNoInsertion()
{
    FakeOfficeDesktop desktop;
    desktop.stack("WEP");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QVERIFY(!note.insertPictureAt(1900, 1000, 10, 10, QStringLiteral("ink.png")));
    QVERIFY(desktop.wordShapes->calls().indexOf(QRegularExpression("AddPicture .*")) < 0);
    QVERIFY(desktop.excelShapes->calls().isEmpty());
    QVERIFY(!note.isBusy());
}

KT_TEST(TestOfficeOwner)
#include "TestOfficeOwner.moc"
