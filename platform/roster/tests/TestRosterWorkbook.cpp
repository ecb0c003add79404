// The xlsx roster reader against small workbooks written here: numbers, shared and inline strings,
// a used range that does not begin at A1, and broken files refused with a reason.
#include "KtTestRegistry.h"

#include "platform/roster/RosterWorkbookReader.h"
#include "platform/roster/XlsRosterWorkbook.h"
#include "platform/roster/XlsxRosterWorkbook.h"

#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

bool writeZip(const QString& path, const Parts& parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& part : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first)))
            return false;
        file.write(part.second);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

const QByteArray kWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Class\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Other\" sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>";
const QByteArray kRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId8\" Target=\"worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId7\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
const QByteArray kStrings =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>Name</t></si><si><t>StudentNo</t></si><si><t>GroupNo</t></si><si><t>Picture</t></si>"
    "<si><r><t>Ada </t></r><r><t>Lin</t></r></si></sst>";
const QByteArray kSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c><c r=\"D2\" t=\"s\"><v>2</v></c><c r=\"E2\" t=\"s\"><v>3</v></c></row>"
    "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>4</v></c><c r=\"C3\"><v>12</v></c><c r=\"D3\"><v>3.5</v></c><c r=\"E3\" t=\"inlineStr\"><is><t>ada.png</t></is></c></row>"
    "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>Bo</t></is></c><c r=\"C5\" t=\"str\"><v>2001</v></c></row>"
    "</sheetData></worksheet>";

} // namespace

class TestRosterWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFirstSheet();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void refusesWhatIsNoWorkbook();
    void xlsRefusesWhatIsNoWorkbook_data();
    void xlsRefusesWhatIsNoWorkbook();
    void readerFollowsTheSuffix();

private:
    QTemporaryDir m_dir;
};

void TestRosterWorkbook::readsTheFirstSheet()
{
    const QString path = m_dir.filePath(QStringLiteral("Class 3B.xlsx"));
    QVERIFY(writeZip(path, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                            {"xl/sharedStrings.xml", kStrings}, {"xl/worksheets/sheet1.xml", kSheet},
                            {"xl/worksheets/sheet2.xml", "<worksheet/>"}}));
    const auto rows = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY2(rows, qPrintable(rows.error()));
    QCOMPARE(rows.value().size(), 4);
    QCOMPARE(rows.value().at(0), (QList<QVariant>{"Name", "StudentNo", "GroupNo", "Picture"}));
    const QList<QVariant> ada = rows.value().at(1);
    QCOMPARE(ada.at(0).toString(), QStringLiteral("Ada Lin"));
    QCOMPARE(ada.at(1).toString(), QStringLiteral("12"));  // a whole number without decimals
    QCOMPARE(ada.at(2).toDouble(), 3.5);
    QCOMPARE(ada.at(3).toString(), QStringLiteral("ada.png"));
    QVERIFY(rows.value().at(2).at(0).toString().isEmpty());  // the empty row 4 inside the range
    QCOMPARE(rows.value().at(3).at(1).toString(), QStringLiteral("2001"));
    QVERIFY(rows.value().at(3).at(3).toString().isEmpty());
}

void TestRosterWorkbook::refusesBrokenFiles_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no workbook part") << Parts{{"xl/worksheets/sheet1.xml", kSheet}} << "xl/workbook.xml";
    QTest::newRow("broken sheet") << Parts{{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                                           {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}}
                                  << "is broken";
    QTest::newRow("a text that is not there") << Parts{{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                                                       {"xl/worksheets/sheet1.xml", kSheet}}
                                              << "names a text";
}

void TestRosterWorkbook::refusesBrokenFiles()
{
    QFETCH(Parts, parts);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("broken.xlsx"));
    QFile::remove(path);
    QVERIFY(writeZip(path, parts));
    const auto rows = Platform::XlsxRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(reason), qPrintable(rows.error()));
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
    QCOMPARE(rows.error(), QStringLiteral("Could not read the workbook 'names.xlsx': it is not an Excel workbook (.xlsx)."));
    QVERIFY(!Platform::XlsxRosterWorkbook().readFirstSheet(m_dir.filePath(QStringLiteral("gone.xlsx"))));
}

void TestRosterWorkbook::xlsRefusesWhatIsNoWorkbook_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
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
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const auto rows = Platform::XlsRosterWorkbook().readFirstSheet(path);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(reason), qPrintable(rows.error()));
    QVERIFY(rows.error().startsWith(QStringLiteral("Could not read the workbook 'class.xls'")));
    const auto gone = Platform::XlsRosterWorkbook().readFirstSheet(m_dir.filePath(QStringLiteral("gone.xls")));
    QCOMPARE(gone.error(), QStringLiteral("Could not read the workbook 'gone.xls': the file is gone or cannot be read."));
}

void TestRosterWorkbook::readerFollowsTheSuffix()
{
    const QString xlsx = m_dir.filePath(QStringLiteral("Class.XLSX"));
    QVERIFY(writeZip(xlsx, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations},
                            {"xl/sharedStrings.xml", kStrings}, {"xl/worksheets/sheet1.xml", kSheet}}));
    Platform::RosterWorkbookReader reader;
    QVERIFY(reader.readFirstSheet(xlsx));
    // The same package named ".xls" goes to the binary reader, which refuses it.
    const QString xls = m_dir.filePath(QStringLiteral("Class.XLS"));
    QVERIFY(QFile::copy(xlsx, xls));
    const auto refused = reader.readFirstSheet(xls);
    QVERIFY(!refused);
    QVERIFY2(refused.error().contains(QStringLiteral("(.xls)")), qPrintable(refused.error()));
}

KT_TEST(TestRosterWorkbook)
#include "TestRosterWorkbook.moc"
