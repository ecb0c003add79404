// The roster readers against small workbooks written here: numbers, shared and inline strings,
// a used range that does not begin at A1, broken files refused with a reason, and workbooks made
// to fill the memory or the stack refused before they do.
#include "KtTestRegistry.h"
#include "WorkbookZip.h"
#include "XlsWorkbook.h"

#include "platform/roster/RosterWorkbookReader.h"
#include "platform/roster/XlsRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbook.h"

#include <QTemporaryDir>
#include <QtTest>


namespace {

// The ids do not match the sheet numbers: "Class" comes first and points to rId7, "Other" points
// to rId8. Finding the first sheet means taking the first entry here and looking its id up in the
// relations.
const QByteArray kWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Class\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Other\" sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>";
// The entries stand in the opposite order to the sheets, rId8 before rId7. A reader that took the
// first relationship, and not the one whose id the sheet names, would open sheet2.xml.
const QByteArray kRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId8\" Target=\"worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId7\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
// Cells refer to these texts by position, counted from 0, so index 3 is "Picture". Index 4 is
// split into two runs that have to be joined with the blank kept: "Ada " and "Lin" give "Ada Lin".
const QByteArray kStrings =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>Name</t></si><si><t>StudentNo</t></si><si><t>GroupNo</t></si><si><t>Picture</t></si>"
    "<si><r><t>Ada </t></r><r><t>Lin</t></r></si></sst>";
// The cells span B2 to E5. Row 4 is left out altogether and row 5 stops at column C, so a reader
// has to fill both gaps. The cells cover a shared text (t="s"), a plain number, an inline text and
// a literal text (t="str").
const QByteArray kSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c><c r=\"D2\" t=\"s\"><v>2</v></c><c r=\"E2\" t=\"s\"><v>3</v></c></row>"
    "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>4</v></c><c r=\"C3\"><v>12</v></c><c r=\"D3\"><v>3.5</v></c><c r=\"E3\" t=\"inlineStr\"><is><t>ada.png</t></is></c></row>"
    "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>Bo</t></is></c><c r=\"C5\" t=\"str\"><v>2001</v></c></row>"
    "</sheetData></worksheet>";


// The class both test workbooks hold: the header, Ada with 12 and 3.5, an empty row, Bo with 2001.
void checkClassRows(const Result<Platform::WorkbookRows>& rows)
{
    // A failed check returns from this helper only, not from the test that called it. Both callers
    // therefore make it their last step; code after the call would still run on a failed read.
    QVERIFY2(rows, qPrintable(rows.error()));
    // Sheet rows 2 to 5 give four rows: the empty row 4 counts, the unused row 1 does not.
    QCOMPARE(rows.value().size(), 4);
    QCOMPARE(rows.value().at(0), (QList<QVariant>{"Name", "StudentNo", "GroupNo", "Picture"}));
    // Index 0 is column B, the first column of the used range, so the number in C3 is found at
    // index 1.
    const QList<QVariant> ada = rows.value().at(1);
    QCOMPARE(ada.at(0).toString(), QStringLiteral("Ada Lin"));
    QCOMPARE(ada.at(1).toString(), QStringLiteral("12"));  // a whole number without decimals
    QCOMPARE(ada.at(2).toDouble(), 3.5);
    QCOMPARE(ada.at(3).toString(), QStringLiteral("ada.png"));
    QVERIFY(rows.value().at(2).at(0).toString().isEmpty());  // the empty row 4 inside the range
    // The .xlsx sheet holds 2001 as text and the .xls one as a number. Comparing through
    // toString() lets one check serve both.
    QCOMPARE(rows.value().at(3).at(1).toString(), QStringLiteral("2001"));
    // Row 5 has no cell in column E. The row must still be four values wide, or at(3) would reach
    // past its end.
    QVERIFY(rows.value().at(3).at(3).toString().isEmpty());
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to supply the
// rows of its namesake. The test files are all written into one directory that lives as long as
// the object, so a file from an earlier test or data row is still there later unless it is removed
// or overwritten.
class TestRosterWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFirstSheet();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void refusesWhatIsNoWorkbook();
    void refusesHostileWorkbooks_data();
    void refusesHostileWorkbooks();
    void xlsReadsTheFirstSheet();
    void xlsRefusesARangeLargerThanARoster();
    void xlsRefusesWhatIsNoWorkbook_data();
    void xlsRefusesWhatIsNoWorkbook();
    void readerFollowsTheSuffix();
    void listsSheetsAndReadsOneByNumber_data();
    void listsSheetsAndReadsOneByNumber();

private:
    // Shared by all tests, so file names matter: "broken.xlsx" is written both by
    // refusesBrokenFiles() and by listsSheetsAndReadsOneByNumber(). The names gone.xlsx and
    // gone.xls must never be written, because tests rely on their absence.
    QTemporaryDir m_dir;
};

void TestRosterWorkbook::readsTheFirstSheet()
{
    const QString path = m_dir.filePath(QStringLiteral("Class 3B.xlsx"));
    // The second sheet is an empty worksheet, so a reader that picked the wrong one would bring
    // back none of the expected rows.
    QVERIFY(writeZip(path, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                            {"xl/sharedStrings.xml", kStrings}, {"xl/worksheets/sheet1.xml", kSheet},
                            {"xl/worksheets/sheet2.xml", "<worksheet/>"}}));
    checkClassRows(Platform::XlsxRosterWorkbook().readFirstSheet(path));
}

void TestRosterWorkbook::refusesBrokenFiles_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("reason");
    // Each row pairs the parts of a package with a piece of the message that must come back. Here
    // the message has to name the part that could not be found.
    QTest::newRow("no workbook part") << Parts{{"xl/worksheets/sheet1.xml", kSheet}} << "xl/workbook.xml";
    QTest::newRow("broken sheet") << Parts{{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                                           {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}}
                                  << "is not well-formed XML";
    // There is no shared strings part, yet B2 asks for text 0. The read must fail and not hand
    // back a blank or the bare index.
    QTest::newRow("a text that is not there") << Parts{{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                                                       {"xl/worksheets/sheet1.xml", kSheet}}
                                              << "names a text";
}

void TestRosterWorkbook::refusesBrokenFiles()
{
    QFETCH(Parts, parts);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("broken.xlsx"));
    // All data rows use this one name, so the package of the row before is removed first.
    QFile::remove(path);
    QVERIFY(writeZip(path, parts));
    const auto rows = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(reason), qPrintable(rows.error()));
    // The message must also tell the user which file was refused, whatever the reason.
    QVERIFY(rows.error().contains(QStringLiteral("broken.xlsx")));
}

void TestRosterWorkbook::refusesWhatIsNoWorkbook()
{
    const QString path = m_dir.filePath(QStringLiteral("names.xlsx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Name;StudentNo\nAda;1\n");
    file.close();
    const auto rows = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    // The whole message is compared, which also fixes that it gives the file name without its
    // directory.
    QCOMPARE(rows.error(), QStringLiteral("Could not read the workbook 'names.xlsx': it is not an Excel workbook (.xlsx)."));
    QVERIFY(!Platform::XlsxRosterWorkbook().readFirstSheet(m_dir.filePath(QStringLiteral("gone.xlsx"))));
}

void TestRosterWorkbook::refusesHostileWorkbooks_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("reason");
    // Keeps the workbook and its relations sound and varies just the strings and the sheet, so a
    // refusal can be traced to the part under test.
    const auto workbook = [](const QByteArray& strings, const QByteArray& sheet) {
        return Parts{{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                     {"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", sheet}};
    };
    // Nine levels of ten references each: 10^9 copies of the text if they were expanded.
    QByteArray declarations = "<!ENTITY e0 \"Ada Lin Ada Lin \">";
    // Each entity repeats the one before ten times: e1 holds ten e0, e2 a hundred, e9 10^9. With
    // 16 characters in e0, expanding e9 would give 16,000,000,000 characters.
    for (int level = 1; level < 10; ++level)
        declarations += "<!ENTITY e" + QByteArray::number(level) + " \""
                        + QByteArray("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    const QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE sst [" + declarations
                            + "]><sst><si><t>Name</t></si><si><t>&e9;</t></si></sst>";
    // The reason looked for is the declaration itself, not the size reached. The next row confirms
    // it: a single entity that stands for "12" is refused in the same way.
    QTest::newRow("entities in the shared strings") << workbook(bomb, kSheet) << "declares entities";
    QTest::newRow("entities in the sheet")
        << workbook(kStrings, "<!DOCTYPE worksheet [<!ENTITY n \"12\">]><worksheet><sheetData><row r=\"1\">"
                              "<c r=\"A1\"><v>&n;</v></c></row></sheetData></worksheet>")
        << "declares entities";
    // The header at A1 and one stray cell in the last cell of a sheet.
    const QByteArray corners = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                               "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row></sheetData></worksheet>";
    // Two cells span 1,048,576 rows by 16,384 columns, about 17 thousand million cells if the
    // range were filled in. The message must name the range, which shows that it was measured from
    // the cell references.
    QTest::newRow("a cell at XFD1048576") << workbook(kStrings, corners) << "A1:XFD1048576";
    QByteArray rows = "<worksheet><sheetData>";
    // One cell every 50,000 rows keeps the sheet short while the row numbers climb. The cell added
    // after the loop stands in column B of row kMaxRosterRows + 1, which puts the range exactly
    // one row over the limit whatever value the constant has.
    for (int row = 1; row <= Platform::kMaxRosterRows + 1; row += 50000)
        rows += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"A" + QByteArray::number(row) + "\"><v>1</v></c></row>";
    rows += "<row r=\"" + QByteArray::number(Platform::kMaxRosterRows + 1) + "\"><c r=\"B"
            + QByteArray::number(Platform::kMaxRosterRows + 1) + "\"><v>1</v></c></row></sheetData></worksheet>";
    QTest::newRow("one row more than a roster") << workbook(kStrings, rows) << "larger than a class list";
    // The tags are balanced, so the text is well-formed and depth is the only thing to object to.
    // A reader that called itself once per level would go 100,000 calls deep.
    const QByteArray deep = "<sst><si>" + QByteArray("<t>").repeated(100000) + "Ada" + QByteArray("</t>").repeated(100000)
                            + "</si></sst>";
    QTest::newRow("100,000 nested texts") << workbook(deep, kSheet) << "nested deeper than";
}

void TestRosterWorkbook::refusesHostileWorkbooks()
{
    QFETCH(Parts, parts);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("hostile.xlsx"));
    QFile::remove(path);
    QVERIFY(writeZip(path, parts));
    // Repeated text packs down well, so each package stays under 65,536 bytes. The refusal
    // therefore has to come from what is inside, since the file on disk is not large.
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    // Goes through the reader that chooses by suffix, not straight to the .xlsx class as the tests
    // above do, so the refusals are checked on that route too.
    const auto rows = Platform::RosterWorkbookReader().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().startsWith(QStringLiteral("Could not read the workbook 'hostile.xlsx': ")), qPrintable(rows.error()));
    QVERIFY2(rows.error().contains(reason), qPrintable(rows.error()));
}

void TestRosterWorkbook::xlsReadsTheFirstSheet()
{
    const QString path = m_dir.filePath(QStringLiteral("Class 3B.xls"));
    // The used range begins at B2; row 4 is empty inside it.
    QVERIFY(writeXls(path, {{1, 1, "Name"}, {1, 2, "StudentNo"}, {1, 3, "GroupNo"}, {1, 4, "Picture"},
                            {2, 1, "Ada Lin"}, {2, 2, 12.0}, {2, 3, 3.5}, {2, 4, "ada.png"},
                            {4, 1, "Bo"}, {4, 2, 2001.0}}));
    checkClassRows(Platform::XlsRosterWorkbook().readFirstSheet(path));
}

void TestRosterWorkbook::xlsRefusesARangeLargerThanARoster()
{
    const QString path = m_dir.filePath(QStringLiteral("wide.xls"));
    // Just two cells are filled, but column 200 counted from 0 is GS, the 201st. The limit is held
    // against the width of the range, not against the number of cells in it.
    QVERIFY(writeXls(path, {{0, 0, "Name"}, {0, 200, "Notes"}}));
    const auto rows = Platform::XlsRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(QStringLiteral("A1:GS1 (1 rows, 201 columns) is larger than a class list")),
             qPrintable(rows.error()));
}

void TestRosterWorkbook::xlsRefusesWhatIsNoWorkbook_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The plain text row expects the exact reason. The two rows below check no further than "it ",
    // which leaves the rest of the wording open for damaged and empty files.
    QTest::newRow("text") << QByteArray("Name;StudentNo\nAda;1\n") << "it is not an Excel workbook (.xls)";
    // The compound-file signature, then nothing that holds together.
    QTest::newRow("signature only") << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\xff')
                                    << "Could not read the workbook 'class.xls': it ";
    QTest::newRow("empty") << QByteArray() << "Could not read the workbook 'class.xls': it ";
}

void TestRosterWorkbook::xlsRefusesWhatIsNoWorkbook()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("class.xls"));
    QFile file(path);
    // The name is the same for every data row, so what the row before wrote must be cut off. For
    // the empty row this leaves a file of 0 bytes, which is a different case from a missing file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const auto rows = Platform::XlsRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(reason), qPrintable(rows.error()));
    QVERIFY(rows.error().startsWith(QStringLiteral("Could not read the workbook 'class.xls'")));
    // A missing file gets its own reason, so that it is not reported as a file of the wrong kind.
    const auto gone = Platform::XlsRosterWorkbook().readFirstSheet(m_dir.filePath(QStringLiteral("gone.xls")));
    QCOMPARE(gone.error(), QStringLiteral("Could not read the workbook 'gone.xls': the file is gone or cannot be read."));
}

void TestRosterWorkbook::readerFollowsTheSuffix()
{
    // The suffix is in capitals to show that the choice of reader ignores case. The package also
    // lacks sheet2.xml, which the relations name: reading the first sheet must not depend on it.
    const QString xlsx = m_dir.filePath(QStringLiteral("Class.XLSX"));
    QVERIFY(writeZip(xlsx, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                            {"xl/sharedStrings.xml", kStrings}, {"xl/worksheets/sheet1.xml", kSheet}}));
    Platform::RosterWorkbookReader reader;
    QVERIFY(reader.readFirstSheet(xlsx));
    // The same package named ".xls" goes to the binary reader, which refuses it.
    const QString xls = m_dir.filePath(QStringLiteral("Class.XLS"));
    // QFile::copy() does not overwrite and returns false if the target exists, so no other test
    // may write this name into the shared directory.
    QVERIFY(QFile::copy(xlsx, xls));
    const auto refused = reader.readFirstSheet(xls);
    QVERIFY(!refused);
    // The closing bracket matters: "(.xls)" does not occur in "(.xlsx)", so the check proves which
    // of the two readers answered.
    QVERIFY2(refused.error().contains(QStringLiteral("(.xls)")), qPrintable(refused.error()));
}

void TestRosterWorkbook::listsSheetsAndReadsOneByNumber_data()
{
    // The file name alone selects the format: the test branches on its suffix to write the
    // workbook, and the reader follows the same suffix.
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "Words.xlsx";
    QTest::newRow("xls") << "Words.xls";
}

// The second sheet's table begins at C3: its rows and columns begin there, not at A1.
void TestRosterWorkbook::listsSheetsAndReadsOneByNumber()
{
    QFETCH(QString, file);
    const QString path = m_dir.filePath(file);
    if (file.endsWith(QLatin1String(".xlsx"))) {
        const QByteArray words =
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
            "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>Apple</t></is></c><c r=\"D3\" t=\"inlineStr\"><is><t>Pomme</t></is></c></row>"
            "<row r=\"4\"><c r=\"C4\" t=\"inlineStr\"><is><t>Clock</t></is></c><c r=\"D4\"><v>7</v></c></row>"
            "</sheetData></worksheet>";
        QVERIFY(writeZip(path, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                                {"xl/sharedStrings.xml", kStrings}, {"xl/worksheets/sheet1.xml", kSheet},
                                {"xl/worksheets/sheet2.xml", words}}));
    } else {
        // The same cells as in the .xlsx branch, counted from 0, so {2, 2} is C3. The list type is
        // spelled out because this call passes named sheets, where the other tests pass the cells
        // of a single one.
        QVERIFY(writeXls(path, QList<XlsSheet>{{"Class", {{0, 0, "Name"}}},
                                               {"Other", {{2, 2, "Apple"}, {2, 3, "Pomme"}, {3, 2, "Clock"}, {3, 3, 7.0}}}}));
    }
    Platform::RosterWorkbookReader reader;
    const auto names = reader.sheetNames(path);
    QVERIFY2(names, qPrintable(names.error()));
    QCOMPARE(names.value(), (QStringList{"Class", "Other"}));
    // Sheets are numbered from 1 in the order of sheetNames(), so 2 is "Other".
    const auto rows = reader.readSheet(path, 2);
    QVERIFY2(rows, qPrintable(rows.error()));
    QCOMPARE(rows.value().size(), 2);
    QCOMPARE(rows.value().at(0), (QList<QVariant>{"Apple", "Pomme"}));
    QCOMPARE(rows.value().at(1).at(0).toString(), QStringLiteral("Clock"));
    QCOMPARE(rows.value().at(1).at(1).toString(), QStringLiteral("7"));
    // The numbers just outside the valid range of 1 to 2. Zero must be refused as well, and not
    // taken for the first sheet.
    for (const int missing : {0, 3}) {
        const auto none = reader.readSheet(path, missing);
        QVERIFY(!none);
        QCOMPARE(none.error(), QStringLiteral("Could not read the workbook '%1': it has no sheet %2.").arg(file).arg(missing));
    }
    // What is no workbook gives its reason, for the names as for the rows.
    const QString broken = m_dir.filePath(QStringLiteral("broken.") + QFileInfo(file).suffix());
    QFile junk(broken);
    QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("Apple;Pomme\n");
    junk.close();
    const auto refused = reader.sheetNames(broken);
    QVERIFY(!refused);
    QVERIFY2(refused.error().startsWith(QStringLiteral("Could not read the workbook 'broken.")), qPrintable(refused.error()));
    QVERIFY2(refused.error().contains(QStringLiteral("it is not an Excel workbook")), qPrintable(refused.error()));
}

KT_TEST(TestRosterWorkbook)
#include "TestRosterWorkbook.moc"
