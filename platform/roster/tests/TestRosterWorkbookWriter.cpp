// The ".xlsx" roster writer, its workbooks read back through the roster reader (which reads the
// package on its own): new workbooks, the first sheet of an existing one written over with the
// rest kept, refused names and files left as they were, and LibreOffice reading what was written.
#include "KtTestRegistry.h"
#include "WorkbookZip.h"

#include "platform/FileSizeLimit.h"
#include "platform/roster/XlsxRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbookWriter.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Platform::WorkbookRows;

// Unlike the workbook of the reader tests, ids, sheet numbers and order agree here. "Roster" is
// the sheet the writer changes; "Marks" is there to show that a second sheet survives.
const QByteArray kClassWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Roster\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Marks\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
// These are macros and not QByteArray constants because the compiler joins only adjacent string
// literals. They are undefined after their last use, so they do not reach the tests below.
#define KT_RELATIONSHIPS "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
#define KT_CONTENT "application/vnd.openxmlformats-officedocument.spreadsheetml."
const QByteArray kClassRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"" KT_RELATIONSHIPS "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"" KT_RELATIONSHIPS "worksheet\" Target=\"worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"" KT_RELATIONSHIPS "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
// The root relations and the content types make this a complete package, which matters because
// LibreOffice opens it too. The packages in refusesAndLeavesTheFile() do without both.
const QByteArray kRootRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"" KT_RELATIONSHIPS "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const QByteArray kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" KT_CONTENT "sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" KT_CONTENT "worksheet+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"" KT_CONTENT "worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" KT_CONTENT "sharedStrings+xml\"/></Types>";
#undef KT_RELATIONSHIPS
#undef KT_CONTENT
// The only shared text, index 0, used by A11. The writer must leave this part as it is, or the
// untouched cell A11 would no longer read "old".
const QByteArray kClassStrings =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>old</t></si></sst>";
const QByteArray kMarksSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"1\"><c r=\"A1\"><v>42</v></c></row></sheetData></worksheet>";
// No relationship in the package points to this part. A writer that rebuilt the package from the
// parts it can reach would lose it.
const QByteArray kAppPart = "<Properties>kept as it is</Properties>";

// A first sheet of ten students under a header: "S<row>" in A (a shared text in A11), the row in
// D, a note in G2 beside the roster, and a styled, spanned row 2.
QByteArray tenStudentSheet(const QString& prefix)
{
    // With prefix "x" every element becomes x:row, x:c and so on, and the namespace is declared as
    // xmlns:x. To an XML reader both forms mean the same, so the writer must handle both.
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char(':');
    const QString ns = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
    QString rows = QStringLiteral("<%1row r=\"1\"><%1c r=\"A1\" t=\"inlineStr\"><%1is><%1t>ID</%1t></%1is></%1c></%1row>").arg(p);
    // Row 11 alone takes its text from the shared strings; rows 2 to 10 hold inline texts with
    // s="1". Row 2 alone gets the note in G, two columns to the right of a five-column roster.
    for (int r = 2; r <= 11; ++r) {
        const QString a = r == 11 ? QStringLiteral("<%1c r=\"A11\" t=\"s\"><%1v>0</%1v></%1c>").arg(p)
                                  : QStringLiteral("<%1c r=\"A%2\" s=\"1\" t=\"inlineStr\"><%1is><%1t>S%2</%1t></%1is></%1c>").arg(p).arg(r);
        const QString g = r == 2 ? QStringLiteral("<%1c r=\"G2\" t=\"inlineStr\"><%1is><%1t>note</%1t></%1is></%1c>").arg(p) : QString();
        rows += QStringLiteral("<%1row r=\"%2\" spans=\"1:7\" ht=\"20\">%3<%1c r=\"D%2\"><%1v>%2</%1v></%1c>%4</%1row>")
                    .arg(p).arg(r).arg(a, g);
    }
    // The sheet has elements before the cell table (dimension, sheetViews) and after it
    // (pageMargins), so a loss on either side of the rewritten rows can be noticed.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1worksheet %2=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<%1dimension ref=\"A1:G11\"/><%1sheetViews><%1sheetView workbookViewId=\"0\"/></%1sheetViews>"
                          "<%1sheetData>%3</%1sheetData><%1pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                          "header=\"0.3\" footer=\"0.3\"/></%1worksheet>")
        .arg(p, ns, rows)
        .toUtf8();
}

// Only the first sheet follows the prefix; the other parts always use the default namespace. The
// list doubles as the reference that the written package is compared with, part by part.
Parts tenStudentWorkbook(const QString& prefix = QString())
{
    return {{"[Content_Types].xml", kContentTypes},
            {"_rels/.rels", kRootRelations},
            {"xl/workbook.xml", kClassWorkbook},
            {"xl/_rels/workbook.xml.rels", kClassRelations},
            {"xl/sharedStrings.xml", kClassStrings},
            {"xl/worksheets/sheet1.xml", tenStudentSheet(prefix)},
            {"xl/worksheets/sheet2.xml", kMarksSheet},
            {"docProps/app.xml", kAppPart}};
}

// Each value covers something that is easily lost: leading zeros in "001", a letter outside ASCII,
// characters that XML must escape, blanks at both ends, an empty text, a line break, and the text
// "7b" in a column with numbers. With its header the roster fills A1 to E4.
const WorkbookRows kThreeStudents{
    {"ID", "Name", "LastName", "GroupNo", "DeviceNo"},
    {"001", "Zo\u00eb", "O'Hara & <Sons>", qlonglong(3), qlonglong(1)},
    {"010", " spaced ", "", qlonglong(1), "7b"},
    {"100", "Line\nbreak", "\"quoted\"", qlonglong(2), 2.5},
};

// Gives an empty array both for a missing file and for an empty one, so a test that has to tell
// them apart must also check that the file exists.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the package afresh on each call, so it sees what is on disk now. A missing part gives an
// empty array, which cannot pass for an original here, since none of those is empty.
QByteArray partOf(const QString& path, const QString& name)
{
    for (const auto& part : readZip(path))
        if (part.first == name)
            return part.second;
    return QByteArray();
}

} // namespace

// Each test makes its own temporary directory, in contrast to the reader tests. Several of them
// list the directory to prove that nothing was left beside the workbook, and files from another
// test would spoil that.
class TestRosterWorkbookWriter : public QObject
{
    Q_OBJECT

private slots:
    void newWorkbookReadsBack();
    void existingWorkbookKeepsEverythingElse_data();
    void existingWorkbookKeepsEverythingElse();
    void refusesAndLeavesTheFile_data();
    void refusesAndLeavesTheFile();
    void fullDiskLeavesTheFile();
    void libreOfficeReadsTheCellsAsWritten();
};

void TestRosterWorkbookWriter::newWorkbookReadsBack()
{
    QTemporaryDir dir;
    // No suffix: the workbook is written under exactly the name given.
    const QString path = dir.filePath(QStringLiteral("Class 4b"));
    const Status written = Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, kThreeStudents);
    QVERIFY2(written, qPrintable(written.error()));
    QVERIFY(QFileInfo(path).isFile());
    // Hidden files are listed too, so a leftover temporary file would show up, as would a suffix
    // added to the name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Class 4b")});

    const Result<WorkbookRows> read = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY2(read, qPrintable(read.error()));
    WorkbookRows expected = kThreeStudents;
    // The empty LastName of student "010" comes back as an invalid QVariant, not as an empty
    // string. It is the one value that does not survive the round trip unchanged.
    expected[2][2] = QVariant();  // an empty text is a blank cell
    QCOMPARE(read.value(), expected);
    // Comparing QVariants may convert between types, so equality alone would not show whether 3
    // came back as a number and "001" as text.
    QCOMPARE(read.value().at(1).at(3).type(), QVariant::LongLong);
    QCOMPARE(read.value().at(1).at(0).type(), QVariant::String);

    // Written over again, a longer roster grows the sheet and a shorter one leaves the rows below.
    QVERIFY(Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, {{"ID"}, {"002"}}));
    const Result<WorkbookRows> again = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY(again);
    QCOMPARE(again.value().at(1).at(0), QVariant("002"));
    QCOMPARE(again.value().at(1).at(1), QVariant("Zo\u00eb"));
    QCOMPARE(again.value().size(), 4);
}

void TestRosterWorkbookWriter::existingWorkbookKeepsEverythingElse_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("default namespace") << QString();
    QTest::newRow("prefixed names") << QStringLiteral("x");
}

void TestRosterWorkbookWriter::existingWorkbookKeepsEverythingElse()
{
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roster.xlsx"));
    const Parts original = tenStudentWorkbook(prefix);
    QVERIFY(writeZip(path, original));

    const Status written = Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, kThreeStudents);
    QVERIFY2(written, qPrintable(written.error()));

    const Result<WorkbookRows> read = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY2(read, qPrintable(read.error()));
    const WorkbookRows rows = read.value();
    // The roster has four rows and the sheet had eleven. Rows 5 to 11 must stay, because writing
    // replaces cells and does not clear the sheet.
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows.at(0).size(), 7);  // A to G: the note in G2 is still there
    // Columns A to E are the roster's own. F2 was never filled, and G2 is checked on its own
    // below.
    QCOMPARE(rows.at(1).mid(0, 5), (QList<QVariant>{"001", "Zo\u00eb", "O'Hara & <Sons>", qlonglong(3), qlonglong(1)}));
    QCOMPARE(rows.at(1).at(6), QVariant("note"));
    QCOMPARE(rows.at(2).at(2), QVariant());  // written blank over nothing
    QCOMPARE(rows.at(3).at(4), QVariant(2.5));
    // Rows 5 to 11 as they were, the shared text of A11 included.
    for (int r = 5; r <= 10; ++r) {
        QCOMPARE(rows.at(r - 1).at(0), QVariant(QStringLiteral("S%1").arg(r)));
        QCOMPARE(rows.at(r - 1).at(3), QVariant(qlonglong(r)));
    }
    QCOMPARE(rows.at(10).at(0), QVariant("old"));

    // The other parts byte for byte; the sheet keeps its other elements, its row heights and the
    // format of a cell written over, and its dimension covers the cells.
    const auto parts = readZip(path);
    // An equal count together with the comparison below shows that no part was added, dropped or
    // altered, apart from the sheet that was written.
    QCOMPARE(parts.size(), original.size());
    for (const auto& part : original)
        if (part.first != QLatin1String("xl/worksheets/sheet1.xml"))
            QCOMPARE(partOf(path, part.first), part.second);
    const QString sheet = QString::fromUtf8(partOf(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char(':');
    QVERIFY(sheet.contains(p + QStringLiteral("sheetViews><") + p + QStringLiteral("sheetView workbookViewId=\"0\"/>")));
    QVERIFY(sheet.contains(QStringLiteral("<%1pageMargins left=\"0.7\"").arg(p)));
    // The range stays as it was, since A1:E4 lies inside A1:G11.
    QVERIFY(sheet.contains(QStringLiteral("<%1dimension ref=\"A1:G11\"/>").arg(p)));
    // A written row keeps its height but loses its spans attribute. Row 5, which the roster does
    // not reach, keeps both, as the next check shows.
    QVERIFY(sheet.contains(QStringLiteral("<%1row r=\"2\" ht=\"20\">").arg(p)));
    QVERIFY(sheet.contains(QStringLiteral("<%1row r=\"5\" spans=\"1:7\" ht=\"20\">").arg(p)));
    // A2 was written over, and its style number has to carry across to the new cell.
    QVERIFY(sheet.contains(QStringLiteral("<%1c r=\"A2\" s=\"1\" t=\"inlineStr\">").arg(p)));
    // "S2" was the old text of A2. Finding it followed by a tag would mean that the old cell was
    // left in place beside the new one.
    QVERIFY(!sheet.contains(QStringLiteral("S2<")));
}

// The content column has three forms: empty for no file, "zip:" followed by the text of the first
// sheet for a package, and anything else as raw bytes. "zip:xl/workbook.xml" is a special mark
// that asks for a workbook whose list of sheets is empty.
void TestRosterWorkbookWriter::refusesAndLeavesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // empty: no file there
    QTest::addColumn<QString>("reason");
    // The end of the message depends on whether a file was there: "Nothing was written" for a new
    // name, "The file was left" for an existing one, as in the next row.
    QTest::newRow("a new .xls name") << "roster.xls" << QByteArray() << "not in the older .xls format. Nothing was written.";
    QTest::newRow("an existing .XLS") << "roster.XLS" << QByteArray("\xd0\xcf\x11\xe0 old workbook") << "not in the older .xls format. The file was left";
    QTest::newRow("no workbook") << "notes.xlsx" << QByteArray("just some notes") << "it is not an Excel workbook (.xlsx). The file was left";
    QTest::newRow("no first sheet") << "empty.xlsx" << QByteArray("zip:xl/workbook.xml") << "the workbook has no sheet";
    QTest::newRow("broken sheet") << "broken.xlsx" << QByteArray("zip:<worksheet><sheetData><row>") << "is not well-formed XML";
    // This sheet is well-formed but has no sheetData element, so it must be refused for a
    // different reason than the broken one above.
    QTest::newRow("sheet without cells") << "bare.xlsx" << QByteArray("zip:<worksheet><cols/></worksheet>") << "has no cell table";
}

void TestRosterWorkbookWriter::refusesAndLeavesTheFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (content.startsWith("zip:")) {
        const QByteArray sheet = content.mid(4);
        // With the special mark the sheet part merely holds the mark itself. That does no harm, as
        // the empty list of sheets is the reason expected first.
        Parts parts{{"xl/workbook.xml", sheet == "xl/workbook.xml" ? QByteArray("<workbook><sheets/></workbook>") : kClassWorkbook},
                    {"xl/_rels/workbook.xml.rels", kClassRelations},
                    {"xl/worksheets/sheet1.xml", sheet}};
        QVERIFY(writeZip(path, parts));
    } else if (!content.isEmpty()) {
        // The file object ends with this block, which closes it and puts the bytes on disk before
        // bytesOf() reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray before = bytesOf(path);

    const Status written = Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, kThreeStudents);
    QVERIFY(!written);
    QVERIFY2(written.error().startsWith(QStringLiteral("Could not write the workbook '%1': ").arg(name)), qPrintable(written.error()));
    QVERIFY2(written.error().contains(reason), qPrintable(written.error()));
    // Checked apart from the bytes, because bytesOf() would not notice an empty file created where
    // there was none.
    QCOMPARE(QFileInfo::exists(path), !content.isEmpty());
    QCOMPARE(bytesOf(path), before);
    // Nothing is left beside it either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), content.isEmpty() ? 0 : 1);
}

void TestRosterWorkbookWriter::fullDiskLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roster.xlsx"));
    QVERIFY(writeZip(path, tenStudentWorkbook()));
    const QByteArray before = bytesOf(path);
    // The new package has to outgrow half the size of the old one, or the limit would never be
    // reached. 200 rows of differing texts see to that; the last name, for instance, is "name
    // 1575881".
    WorkbookRows many{{"ID"}};
    for (int n = 0; n < 200; ++n)
        many.append({QStringLiteral("student %1").arg(n), QStringLiteral("name %1").arg(n * 7919)});
    // Declared outside the block so that the result outlives the limit, which is in force for the
    // write alone and not for the checks after it.
    Status written = Status::ok();
    {
        // The disk fills up in the middle of the write.
        const Platform::ScopedFileSizeLimit full(before.size() / 2);
        // Without a working limit the write would simply succeed, and the failure below would
        // wrongly point at the writer.
        QVERIFY(full.isActive());
        written = Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, many);
    }
    QVERIFY(!written);
    QVERIFY2(written.error().endsWith(QStringLiteral("The file was left as it was.")), qPrintable(written.error()));
    QCOMPARE(bytesOf(path), before);
    // The part written before the space ran out must be gone as well, not just the workbook
    // intact.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("roster.xlsx")});
}

void TestRosterWorkbookWriter::libreOfficeReadsTheCellsAsWritten()
{
    // Searches the PATH. A machine without LibreOffice fails this test; it is not skipped.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!office.isEmpty(), "LibreOffice Calc (the Debian package libreoffice-calc) is needed to read the workbook");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roster.xlsx"));
    QVERIFY(writeZip(path, tenStudentWorkbook()));
    QVERIFY(Platform::XlsxRosterWorkbookWriter().writeFirstSheet(path, kThreeStudents));

    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    // A profile inside the temporary directory keeps the run apart from the user's own LibreOffice
    // settings. The expected lines below count on commas, double quotes and UTF-8, so they and the
    // csv filter options have to change together.
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                           QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out")), path});
    QVERIFY(convert.waitForStarted());
    // A first start of LibreOffice builds its profile: minutes on a loaded machine.
    QVERIFY2(convert.waitForFinished(600000), "LibreOffice did not finish the conversion");
    const QByteArray log = convert.readAll();
    QVERIFY2(convert.exitCode() == 0, log.constData());
    // The output takes its name from roster.xlsx. If it was not written, bytesOf() gives nothing
    // and the split yields a single line, so the size check below fails and prints the log of
    // LibreOffice.
    const QStringList lines = QString::fromUtf8(bytesOf(dir.filePath(QStringLiteral("out/roster.csv")))).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 11, log.constData());
    // Text cells come quoted, numbers bare: the cell types are those written.
    const QStringList expected{
        "\"ID\",\"Name\",\"LastName\",\"GroupNo\",\"DeviceNo\",,",
        QStringLiteral("\"001\",\"Zo%1\",\"O'Hara & <Sons>\",3,1,,\"note\"").arg(QChar(0xeb)),
        "\"010\",\" spaced \",,1,\"7b\",,",
        "\"100\",\"Line",
        "break\",\"\"\"quoted\"\"\",2,2.5,,",
        "\"S5\",,,5,,,",
    };
    // The line break inside "Line\nbreak" spreads sheet row 4 over two lines, indexes 3 and 4.
    // From there on the index equals the row number: index 5 holds row 5, the first row the roster
    // did not touch.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(lines.at(i).trimmed(), expected.at(i));
    // Sheet row 11, whose shared text LibreOffice still has to find. The commas at the end are
    // there because the note in G2 makes every row seven columns wide.
    QCOMPARE(lines.at(11).trimmed(), QStringLiteral("\"old\",,,11,,,"));
}

KT_TEST(TestRosterWorkbookWriter)
#include "TestRosterWorkbookWriter.moc"
