// The roster editor's workbook exchange through the real workbook reader and writer: a roster out
// and back in, a short roster into a longer workbook, names refused, a table lower down the sheet
// and a workbook that cannot be read.
#include "KtTestRegistry.h"
#include "VotingTestSupport.h"

#include "testsupport/MainWindowFixtures.h"

#include "platform/roster/XlsxRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbookWriter.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

#include <memory>

namespace {

const QString kWorkbookFilter = QStringLiteral("(*.xls; *xlsx)");

// The expanded parts of a package by name.
QMap<QString, QByteArray> partsOf(const QString& path)
{
    // A package that cannot be opened gives an empty map, and an entry that cannot be opened is
    // left out.
    QMap<QString, QByteArray> parts;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return parts;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // The file object reads whichever entry the zip currently stands on, so a new one is made
        // after each move to the next entry.
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            parts.insert(zip.getCurrentFileName(), file.readAll());
    }
    return parts;
}

// Adds a second sheet to a workbook the writer made, as a teacher's workbook would have.
bool addSecondSheet(const QString& path)
{
    // The parts are read into memory first, because opening the same path with mdCreate below
    // starts the package afresh and drops what it held.
    QMap<QString, QByteArray> parts = partsOf(path);
    // A sheet is found through three linked pieces: the entry in workbook.xml names rId9, the
    // relationship with that id gives the target, and the target is the part inserted last.
    parts[QStringLiteral("xl/workbook.xml")].replace("</sheets>", "<sheet name=\"Marks\" sheetId=\"2\" r:id=\"rId9\"/></sheets>");
    parts[QStringLiteral("xl/_rels/workbook.xml.rels")].replace(
        "</Relationships>", "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>");
    parts.insert(QStringLiteral("xl/worksheets/sheet2.xml"),
                 "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                 "<row r=\"1\"><c r=\"A1\"><v>42</v></c></row></sheetData></worksheet>");
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (auto part = parts.constBegin(); part != parts.constEnd(); ++part) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.key())))
            return false;
        file.write(part.value());
    }
    // Closing writes the package's directory, so the error code is read after it: a failure at
    // that point would be missed by an earlier check.
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

class TestRosterWorkbooks : public QObject
{
    Q_OBJECT

private slots:
    // Built anew before each test function, so the calls recorded by one test do not show up in
    // the list another compares.
    void init() { m_tools = std::make_unique<RecordingTools>(); }
    void cleanup() { m_tools.reset(); }
    void exportThenImportKeepsTheCells();
    void shortRosterIntoALongerWorkbookKeepsTheRest();
    void xlsIsRefused();
    void tableLowerDownTheSheet();
    void unreadableWorkbookKeepsTheTable();

private:
    std::unique_ptr<RecordingTools> m_tools;
};

void TestRosterWorkbooks::exportThenImportKeepsTheCells()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("4b.xlsx"));
    HookedClassSetting dialog;
    // The IDs are set out of order, and the check after the import expects 001 before 010, so the
    // round trip also covers the ordering by ID. The "&" has to survive being escaped in the XML,
    // and the leading zeros show that IDs stay text.
    dialog.setRows({{"010", "Bo", "B", "3", "2"}, {"001", "Ann", "A & Co", "3", "1"}});
    dialog.exportChoice = HookedClassSetting::ExportChoice{path, kWorkbookFilter};
    // One answer for the box after the export and one for the box after the import.
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    dialog.press("btnExport");
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|Export Successful")});
    QVERIFY(dialog.progressBar()->isHidden());

    // The table is emptied so that the rows compared below can come from nowhere but the file.
    dialog.setRows({});
    dialog.importPath = path;
    dialog.press("btnImport");
    QCOMPARE(answers.texts.value(1), QStringLiteral("Info|Import Successful"));
    QCOMPARE(dialog.rowsText(), (QStringList{"001|Ann|A & Co|3|1", "010|Bo|B|3|2"}));
    // Export and import each hide the tools and show them again, which makes two pairs.
    QCOMPARE(m_tools->calls, (QStringList{"visible 0", "visible 1", "visible 0", "visible 1"}));
}

void TestRosterWorkbooks::shortRosterIntoALongerWorkbookKeepsTheRest()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.xlsx"));
    // The header and ten students make eleven rows. Group and device are stored as qlonglong so
    // that they compare equal to the numbers the reader returns.
    Platform::WorkbookRows ten{{"ID", "Name", "LastName", "GroupNo", "DeviceNo"}};
    for (int n = 1; n <= 10; ++n)
        ten.append({QStringLiteral("S%1").arg(n), QStringLiteral("First %1").arg(n), "Last", qlonglong(1), qlonglong(n)});
    QVERIFY(Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, ten));
    QVERIFY(addSecondSheet(path));
    // Taken before the export, for comparison with the same part afterwards.
    const QByteArray marks = partsOf(path).value(QStringLiteral("xl/worksheets/sheet2.xml"));

    HookedClassSetting dialog;
    // Three students replace sheet rows 2 to 4; rows 5 to 11 lie beyond the roster and have to
    // stay.
    dialog.setRows({{"001", "Ann", "A", "1", "1"}, {"002", "Bo", "B", "1", "2"}, {"003", "Cy", "C", "2", "3"}});
    dialog.exportChoice = HookedClassSetting::ExportChoice{path, kWorkbookFilter};
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnExport");
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|Export Successful")});

    const Result<Platform::WorkbookRows> read = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(read.value().size(), 11);
    // Index 3 is sheet row 4, the third student. The editor held "2" and "3" as text, yet they are
    // expected back as numbers, while the ID "003" remains text with its zeros.
    QCOMPARE(read.value().at(3), (QList<QVariant>{"003", "Cy", "C", qlonglong(2), qlonglong(3)}));
    // Here row counts from 1 as the sheet does: row 5 is index 4, student S4, and row 11 is index
    // 10, student S10.
    for (int row = 5; row <= 11; ++row)
        QCOMPARE(read.value().at(row - 1), ten.at(row - 1));
    QCOMPARE(partsOf(path).value(QStringLiteral("xl/worksheets/sheet2.xml")), marks);
}

void TestRosterWorkbooks::xlsIsRefused()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("old.xls"));
    QVERIFY(writeFile(existing, "\xd0\xcf\x11\xe0 an old workbook"));
    HookedClassSetting dialog;
    dialog.initTable(true);
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    dialog.exportChoice = HookedClassSetting::ExportChoice{existing, kWorkbookFilter};
    dialog.press("btnExport");
    // This file does not exist and its ending is in capitals, so the refusal has to come from the
    // name alone, whatever its case.
    dialog.exportChoice = HookedClassSetting::ExportChoice{dir.filePath(QStringLiteral("new.XLS")), kWorkbookFilter};
    dialog.press("btnExport");
    QCOMPARE(answers.texts.size(), 2);
    QVERIFY2(answers.texts.at(0).contains(QStringLiteral("'old.xls'")) && answers.texts.at(0).contains(QStringLiteral(".xlsx only")),
             qPrintable(answers.texts.at(0)));
    QVERIFY(answers.texts.at(1).contains(QStringLiteral("'new.XLS'")));
    QCOMPARE(readFile(existing), QByteArray("\xd0\xcf\x11\xe0 an old workbook"));
    // Hidden files are listed too, so neither a new workbook nor a leftover temporary file can go
    // unnoticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xls")});
}

void TestRosterWorkbooks::tableLowerDownTheSheet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lower.xlsx"));
    // The header in C3, four students below it, a blank row among them and nothing in A1.
    Platform::WorkbookRows sheet{{}, {}, {QVariant(), QVariant(), "ID", "Name", "LastName", "GroupNo", "DeviceNo"}};
    for (int n = 1; n <= 4; ++n)
        sheet.append({QVariant(), QVariant(), QStringLiteral("S%1").arg(n), "Ann", "A", qlonglong(1), qlonglong(n)});
    // Index 5 is where S3 stood, so the blank row falls between S2 and S3.
    sheet.insert(5, {});
    QVERIFY(Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, sheet));

    HookedClassSetting dialog;
    dialog.importPath = path;
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnImport");
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|Import Successful")});
    // The blank row is kept as five empty cells and comes first, ahead of S1, although it lay
    // between S2 and S3 in the sheet. The two empty columns left of the header are gone.
    QCOMPARE(dialog.rowsText(), (QStringList{"||||", "S1|Ann|A|1|1", "S2|Ann|A|1|2", "S3|Ann|A|1|3", "S4|Ann|A|1|4"}));
}

void TestRosterWorkbooks::unreadableWorkbookKeepsTheTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.xlsx"));
    QVERIFY(writeFile(path, "just notes"));
    HookedClassSetting dialog;
    dialog.initTable(true);
    dialog.importPath = path;
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnImport");
    // The count after initTable(true); a failed import must neither clear the table nor add to it.
    QCOMPARE(dialog.model()->rowCount(), 33);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|Could not read the workbook 'notes.xlsx': it is not an Excel "
                                                       "workbook (.xlsx). The table was left as it was.")});
    // Also on the failing path no override cursor may be left behind, as it would stay on for the
    // whole application.
    QVERIFY(!QApplication::overrideCursor());
}

KT_TEST(TestRosterWorkbooks)
#include "TestRosterWorkbooks.moc"
