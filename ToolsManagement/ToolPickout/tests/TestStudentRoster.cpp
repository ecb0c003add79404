// The class roster built from a workbook's rows (a fake reader's): the header, the numbers, the
// order, and a draw's position mapped to its student.
#include "KtTestRegistry.h"

#include "StudentRoster.h"

#include "platform/roster/FakeRosterWorkbook.h"

#include <QtTest>

namespace {

using Rows = QList<QList<QVariant>>;

// The one header the import accepts; the refused cases below differ from it in letter case, column
// count or column order.
QList<QVariant> header()
{
    return {"Name", "StudentNo", "GroupNo", "Picture"};
}

// The number is a QVariant so that a test can pass an integer, a fraction, text or an empty cell
// through the same helper.
QList<QVariant> student(const QString& name, const QVariant& number)
{
    return {name, number, "1", name + ".png"};
}

} // namespace

class TestStudentRoster : public QObject
{
    Q_OBJECT

private slots:
    void refusedHeaderKeepsTheRoster_data();
    void refusedHeaderKeepsTheRoster();
    void numbers_data();
    void numbers();
    void positionsFollowTheNumbers();
    void readerFailureKeepsTheRoster();
};

void TestStudentRoster::refusedHeaderKeepsTheRoster_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("lower-case name") << Rows{{"name", "StudentNo", "GroupNo", "Picture"}, student("Ada", 1)};
    // The student row is widened along with the header, so both have five cells and the refusal
    // can't come from rows of unequal length.
    QTest::newRow("five columns") << Rows{header() << "Extra", student("Ada", 1) << ""};
    // All four names are present, so a check that merely looked for them would let this header
    // through.
    QTest::newRow("columns out of order") << Rows{{"StudentNo", "Name", "GroupNo", "Picture"}};
    QTest::newRow("nothing read") << Rows{};
}

void TestStudentRoster::refusedHeaderKeepsTheRoster()
{
    QFETCH(Rows, rows);
    StudentRoster roster;
    // The roster needs a student before the refused import, otherwise keeping the old roster and
    // clearing it would look the same.
    QVERIFY(roster.import({header(), student("Bo", 7)}));
    const Status refused = roster.import(rows);
    QVERIFY(!refused);
    // With no rows at all only the refusal is required; its wording is left open.
    if (!rows.isEmpty())
        QCOMPARE(refused.error(), QStringLiteral("表格格式不满足要求，导入失败！"));
    QCOMPARE(roster.size(), 1);
    // Bo has number 7 but is found at 1: at() takes a position in the roster, not a student
    // number.
    QCOMPARE(roster.at(1)->name, QStringLiteral("Bo"));
}

void TestStudentRoster::numbers_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<int>("key");
    QTest::newRow("whole number") << QVariant(qlonglong(12)) << 12;
    QTest::newRow("3.6 rounds to 4") << QVariant(3.6) << 4;
    QTest::newRow("digits as text") << QVariant("15") << 15;
    QTest::newRow("text gives 0") << QVariant("twelve") << 0;
}

void TestStudentRoster::numbers()
{
    QFETCH(QVariant, cell);
    QFETCH(int, key);
    StudentRoster roster;
    QVERIFY(roster.import({header(), student("Ada", cell)}));
    QCOMPARE(roster.students().keys(), QList<int>{key});
    // The key is the converted number while studentNo keeps the cell's text: 3.6 is filed under 4
    // but still reads "3.6", and "twelve" is filed under 0.
    QCOMPARE(roster.at(1)->studentNo, cell.toString());
}

void TestStudentRoster::positionsFollowTheNumbers()
{
    StudentRoster roster;
    // The rows are out of order on purpose: positions must follow the ascending numbers, so Ada
    // (2001) comes first although Cy is read before her.
    QVERIFY(roster.import({header(), student("Cy", 2003), student("Ada", 2001), student("", ""),
                           student("Dup", 2001), student("Bo", 2002), student("Ed", 2010)}));
    // The empty number is left out; the first of two rows with 2001 stays.
    QCOMPARE(roster.size(), 4);
    const QStringList names = {"Ada", "Bo", "Cy", "Ed"};
    const int numbers[] = {2001, 2002, 2003, 2010};
    for (int position = 1; position <= 4; ++position) {
        QCOMPARE(roster.at(position)->name, names.at(position - 1));
        QCOMPARE(roster.numberAt(position), numbers[position - 1]);
    }
    QCOMPARE(roster.at(0), nullptr);  // a blank card shows nobody, not the entry of number 0
    QCOMPARE(roster.at(5), nullptr);
    QCOMPARE(roster.numberAt(5), 0);
    // A valid header without students is accepted and empties the roster, unlike a refused header,
    // which leaves it as it was.
    QVERIFY(roster.import({header()}));
    QVERIFY(roster.isEmpty());
}

void TestStudentRoster::readerFailureKeepsTheRoster()
{
    Platform::FakeRosterWorkbook reader;
    // This is the shared roster, not a local one, so the student imported here stays in it after
    // the test.
    StudentRoster& roster = studentRoster();
    reader.rows = {header(), student("Ada", 1)};
    QVERIFY(roster.import(reader.readFirstSheet(QStringLiteral("class.xlsx")).value()));
    reader.failure = QStringLiteral("Could not read the workbook 'class.xls': it is broken.");
    const auto read = reader.readFirstSheet(QStringLiteral("class.xls"));
    // A failed read has no rows to hand over, so import is not called and the earlier student
    // remains.
    QVERIFY(!read);
    QCOMPARE(studentRoster().size(), 1);
    QCOMPARE(reader.asked, (QStringList{"class.xlsx", "class.xls"}));
}

KT_TEST(TestStudentRoster)
#include "TestStudentRoster.moc"
