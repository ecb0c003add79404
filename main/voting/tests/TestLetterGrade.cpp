// The letter-grade table: Go's checks in their order, the list a failed Go leaves, Add and Delete.
#include "KtTestRegistry.h"

#include "testsupport/MainWindowFixtures.h"
#include "voting/KtLetterGrade.h"

#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtTableView.h"

#include <QMessageBox>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Swaps the whole table for the given rows, each written as "letter from to" with single spaces. A
// row needs all three fields, because f[0] to f[2] are read without a length check. The texts go
// straight into the model, so a value that is no number can reach Go.
void setGrades(KtLetterGrade& dialog, const QStringList& rows)
{
    dialog.model()->removeRows(0, dialog.model()->rowCount());
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char(' '));
        dialog.model()->appendRow({new QStandardItem(f[0]), new QStandardItem(f[1]), new QStandardItem(f[2])});
    }
}

// Looks the button up by object name and uses the result unchecked, so the name must belong to a
// KtPushButton below the dialog. Directly connected slots have run by the time click() returns.
void press(KtLetterGrade& dialog, const char* button)
{
    dialog.findChild<KtPushButton*>(QLatin1String(button))->click();
}

// Writes grades in the form setGrades() takes, such as "A 90 100", so that what Go read can be
// compared with the rows put in.
QStringList gradesText(const QList<LetterGradeRange>& grades)
{
    QStringList rows;
    for (const LetterGradeRange& grade : grades)
        rows.append(QStringLiteral("%1 %2 %3").arg(grade.letter).arg(grade.from).arg(grade.to));
    return rows;
}

} // namespace

class TestLetterGrade : public QObject
{
    Q_OBJECT

private slots:
    void goChecksTheGrades_data();
    void goChecksTheGrades();
    void failedGoKeepsWhatItRead();
    void addAndDelete();
    void rangesOverlapAtOneValue();
};

void TestLetterGrade::goChecksTheGrades_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::newRow("A 90-100, B 80-89") << QStringList{"A 90 100", "B 80 89"} << QString();
    // Both bounds belong to a range, so 90 lies in both rows here, while 80-89 and 90-100 share
    // nothing.
    QTest::newRow("B 80-90 overlaps") << QStringList{"A 90 100", "B 80 90"} << "The percent range overlaps.";
    QTest::newRow("50-50 is one percentage") << QStringList{"C 50 50", "D 0 49"} << QString();
    QTest::newRow("from above to") << QStringList{"A 90 100", "B 89 80"} << "The value of \"from\" should be less than the value of \"to\".";
    // 0-10 and 90-100 have no value in common, so only the check for repeated letters can refuse
    // this table.
    QTest::newRow("two A, apart") << QStringList{"A 90 100", "A 0 10"} << "DuplicateLetter";
    QTest::newRow("a and A differ") << QStringList{"a 90 100", "A 0 10"} << QString();
    QTest::newRow("59 shared") << QStringList{"F 0 59", "D 59 69"} << "The percent range overlaps.";
    QTest::newRow("59 and 60 touch") << QStringList{"F 0 59", "D 60 69"} << QString();
    // The x is read as 0, which makes the first row 0-5, clear of 6-7.
    QTest::newRow("text is 0") << QStringList{"A x 5", "B 6 7"} << QString();
    QTest::newRow("empty table") << QStringList() << "NoRecord";
}

void TestLetterGrade::goChecksTheGrades()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    KtLetterGrade dialog;
    setGrades(dialog, rows);
    // Has to exist before the click, since Go raises its message box during that click and the box
    // needs an answer.
    MessageBoxAnswers answers({QMessageBox::Ok});
    press(dialog, "btnGo");
    if (message.isEmpty()) {
        QVERIFY(answers.texts.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QStringList read = rows;
        read.replaceInStrings(QStringLiteral(" x "), QStringLiteral(" 0 "));
        QCOMPARE(gradesText(dialog.grades()), read);
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|") + message});
    QCOMPARE(answers.modalFlags, QList<bool>{true});
}

// A refused Go still fills grades(): 90 to 95 is shared, yet both rows are in the list. Only
// result() tells whether the list was accepted.
void TestLetterGrade::failedGoKeepsWhatItRead()
{
    KtLetterGrade dialog;
    setGrades(dialog, {"A 90 100", "B 80 95"});
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    press(dialog, "btnGo");
    QCOMPARE(gradesText(dialog.grades()), (QStringList{"A 90 100", "B 80 95"}));
    // The next Go reads the table again from scratch.
    dialog.model()->setData(dialog.model()->index(1, 2), 89, Qt::EditRole);
    press(dialog, "btnGo");
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(gradesText(dialog.grades()), (QStringList{"A 90 100", "B 80 89"}));

    // An empty table leaves the list as it was.
    dialog.setResult(QDialog::Rejected);
    setGrades(dialog, {});
    press(dialog, "btnGo");
    QCOMPARE(answers.texts.value(1), QStringLiteral("Info|NoRecord"));
    // The two grades of the accepted Go survive, so the list may only be cleared once the table is
    // known to have rows.
    QCOMPARE(dialog.grades().size(), 2);

    // Shown again, after the rows already there.
    setGrades(dialog, {"Z 1 2"});
    dialog.showGrades();
    // Z stays at row 0 and the two kept grades follow, which puts B at row 2.
    QCOMPARE(dialog.model()->rowCount(), 3);
    QCOMPARE(dialog.model()->index(2, 0).data().toString(), QStringLiteral("B"));
    QCOMPARE(dialog.table()->currentIndex(), dialog.model()->index(0, 0));
}

void TestLetterGrade::addAndDelete()
{
    KtLetterGrade dialog;
    press(dialog, "btnAdd");
    press(dialog, "btnAdd");
    QCOMPARE(dialog.model()->index(1, 0).data().toString(), QStringLiteral("LAN_LETTER2"));
    QCOMPARE(dialog.table()->currentIndex(), dialog.model()->index(1, 0));
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Yes});
    press(dialog, "btnGo");  // both 0 to 100
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Info|The percent range overlaps.")});

    for (int i = 0; i < 4; ++i)
        press(dialog, "btnAdd");
    dialog.table()->selectionModel()->clearSelection();
    // One cell per row is selected, not the whole row, so Delete has to work out the rows from
    // single cells.
    for (const int row : {2, 4})
        dialog.table()->selectionModel()->select(dialog.model()->index(row, 1), QItemSelectionModel::Select);
    press(dialog, "btnDel");
    QCOMPARE(answers.texts.value(1), QStringLiteral("Sprel Pro|Are you sure you want to delete it?"));
    QCOMPARE(dialog.model()->rowCount(), 4);
    // The current cell ends up in the row just above the first deleted one, row 2.
    QCOMPARE(dialog.table()->currentIndex(), dialog.model()->index(1, 0));
    // Of letters 1 to 6, rows 2 and 4 held 3 and 5. What remains is 1, 2, 4 and 6, with 4 at row
    // 2.
    QCOMPARE(dialog.model()->index(2, 0).data().toString(), QStringLiteral("LAN_LETTER4"));

    dialog.setReadOnly();
    QCOMPARE(dialog.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(dialog.findChild<KtPushButton*>(QStringLiteral("btnGo"))->isHidden());
}

void TestLetterGrade::rangesOverlapAtOneValue()
{
    QVERIFY(rangesOverlap({"F", 0, 59}, {"D", 59, 69}));
    QVERIFY(!rangesOverlap({"F", 0, 59}, {"D", 60, 69}));
    // Neither end of 10-90 lies within 40-50, so testing only the first range's bounds against the
    // second would miss this overlap.
    QVERIFY(rangesOverlap({"A", 10, 90}, {"B", 40, 50}));
}

KT_TEST(TestLetterGrade)
#include "TestLetterGrade.moc"
