// The class roster editor with its file dialogs and message boxes answered by the test: Add, Delete,
// Go, the roster-file import and export (and where the workbook way begins), the read-only view,
// the tool windows hidden around a file command and modalDialogOpen set while each box is open.
#include "KtTestRegistry.h"
#include "VotingTestSupport.h"

#include "testsupport/MainWindowFixtures.h"
#include "voting/ClassRoomXml.h"
#include "voting/KtClassRoom.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtTableView.h"

#include "platform/FileSizeLimit.h"
#include "platform/roster/FakeRosterWorkbook.h"
#include "platform/roster/FakeRosterWorkbookWriter.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The title of the dialog's notices. MessageBoxAnswers records a box as title, bar, text, so
// expected texts start with this.
const QString kInfo = QStringLiteral("Info");

// A complete roster file around the given student elements, which the tests write to disk, cut
// short or compare byte for byte.
QString roster(const QString& students)
{
    return QStringLiteral("<?xml version=\"1.0\"?><ClassRoom><ClassName>7c</ClassName><Groups>1</Groups><Students>%1"
                          "</Students></ClassRoom>\n")
        .arg(students);
}

// The first arg() fills all three %1 marks: ID 9 gives the names F9 and L9. The group is fixed at
// 2, unlike the 1 a student has by default.
QString rosterStudent(const QString& id, int device)
{
    return QStringLiteral("<Student><ID>%1</ID><FName>F%1</FName><LName>L%1</LName><GNo>2</GNo><DNo>%2</DNo></Student>")
        .arg(id)
        .arg(device);
}

// Selects the cells of the rows (several cells of a row count once).
void selectRows(KtTableView* table, const QList<int>& rows)
{
    // Making a cell current also selects it, so without this the earlier current cell would count
    // as picked.
    table->selectionModel()->clearSelection();
    for (const int row : rows) {
        table->selectionModel()->select(table->model()->index(row, 0), QItemSelectionModel::Select);
        table->selectionModel()->select(table->model()->index(row, 2), QItemSelectionModel::Select);
    }
}

} // namespace

// Drives the dialog through its buttons by name. HookedClassSetting stands in for the file
// dialogs, MessageBoxAnswers replies to the boxes and notes their text and the modal flag, and
// RecordingTools notes the hiding and showing of the tool windows. Answers must be set up before
// the button that opens a box is pressed.
class TestClassSetting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addNumbersTheRows();
    void deleteRemovesTheSelectedRows_data();
    void deleteRemovesTheSelectedRows();
    void goChecksEveryRow_data();
    void goChecksEveryRow();
    void goOnAnEmptyTableSaysSo();
    void importsARosterFileInIdOrder();
    void importOfABrokenRosterKeepsTheTable_data();
    void importOfABrokenRosterKeepsTheTable();
    void importTakesTheWorkbookWayUnlessTheNameEndsInCls();
    void cancelledFileDialogsShowTheToolsAgain();
    void exportsTheRosterFileUnderTheNameChosen();
    void failedRosterExportKeepsTheOldFile();
    void workbookExportSaysWhatWentWrong();
    void readOnlyView();

private:
    // Made anew for each test, so its list of calls starts empty. Hiding is noted as "visible 0",
    // showing as "visible 1".
    std::unique_ptr<RecordingTools> m_tools;
};

void TestClassSetting::init()
{
    m_tools = std::make_unique<RecordingTools>();
    // The flag is shared by the whole program; a test that failed halfway must not pass it on to
    // the next one.
    modalDialogOpen = false;
}

// Qt Test calls this after a failed test too, so the recorder does not outlive its test.
void TestClassSetting::cleanup()
{
    m_tools.reset();
    modalDialogOpen = false;
}

void TestClassSetting::addNumbersTheRows()
{
    HookedClassSetting dialog;
    // A hundred rows cover both places where the number gains a digit, 9 to 10 and 99 to 100. The
    // ID is padded to three digits, the device number is not.
    for (int i = 0; i < 100; ++i)
        dialog.press("btnAdd");
    const QStringList rows = dialog.rowsText();
    QCOMPARE(rows.at(0), QStringLiteral("001|Name|LastName|1|1"));
    QCOMPARE(rows.at(8), QStringLiteral("009|Name|LastName|1|9"));
    QCOMPARE(rows.at(9), QStringLiteral("010|Name|LastName|1|10"));
    QCOMPARE(rows.at(98), QStringLiteral("099|Name|LastName|1|99"));
    QCOMPARE(rows.at(99), QStringLiteral("100|Name|LastName|1|100"));
    // The row added last becomes current, at its first cell.
    QCOMPARE(dialog.table()->currentIndex(), dialog.model()->index(99, 0));
}

void TestClassSetting::deleteRemovesTheSelectedRows_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<int>("currentRow");  // -1: no current cell
    // Picked out of order on purpose. Five of the seven rows remain, and the row above the lowest
    // removed one, 1, becomes current.
    QTest::newRow("rows 2 and 5") << QList<int>{5, 2} << int(QMessageBox::Yes) << 5 << 1;
    // No row lies above row 0, so row 0 stays the current one.
    QTest::newRow("row 0") << QList<int>{0} << int(QMessageBox::Yes) << 6 << 0;
    // Answering No leaves all seven rows and the current cell in row 3, where the test put it.
    QTest::newRow("answered No") << QList<int>{2} << int(QMessageBox::No) << 7 << 3;
    // Nothing is removed, yet the current cell is lost and its row reads -1. removeSelectedRows()
    // does this when lowestStart lies past the table's end.
    QTest::newRow("nothing selected") << QList<int>{} << int(QMessageBox::Yes) << 7 << -1;
}

void TestClassSetting::deleteRemovesTheSelectedRows()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    QFETCH(int, currentRow);
    HookedClassSetting dialog;
    dialog.initTable(true);
    // Cuts the 33 sample rows down to seven, which the expected counts are based on.
    dialog.model()->removeRows(7, dialog.model()->rowCount() - 7);
    // Must come before selectRows(), which clears the selection this makes.
    dialog.table()->setCurrentIndex(dialog.model()->index(3, 0));
    selectRows(dialog.table(), selected);
    MessageBoxAnswers answers({answer});
    dialog.press("btnDel");
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Sprel Pro|Are you sure you want to delete the selected student(s)?")});
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    // The flag was set while the box was open and has to be down again once the button's work is
    // done.
    QVERIFY(!modalDialogOpen);
    QCOMPARE(dialog.model()->rowCount(), rowsLeft);
    QCOMPARE(dialog.table()->currentIndex().row(), currentRow);
    // Rows count from 0 and IDs from 001, so rows 5 and 2 are students 006 and 003.
    if (selected == QList<int>{5, 2}) {
        QStringList ids;
        for (const QString& row : dialog.rowsText())
            ids.append(row.section(QLatin1Char('|'), 0, 0));
        QCOMPARE(ids, (QStringList{"001", "002", "004", "005", "007"}));
    }
}

void TestClassSetting::goChecksEveryRow_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("message");  // empty: accepted
    const QStringList a{"1", "Ann", "A", "1", "1"};
    // IDs are compared as text, so a leading blank makes a different ID.
    QTest::newRow("accepted, IDs 7 and \" 7\" differ")
        << QList<QStringList>{{"7", "Ann", "A", "2", "3"}, {" 7", "Bo", "B", "1", "4"}} << QString();
    // Blanks alone count as an empty ID, although the blank in " 7" above is kept.
    QTest::newRow("an ID of blanks") << QList<QStringList>{a, {"  ", "Bo", "B", "1", "2"}} << "ID Cannot Empty";
    // The third row repeats the first one's ID but has a device of its own, so the ID check is
    // what objects. Missing names are accepted.
    QTest::newRow("the same ID") << QList<QStringList>{a, {"2", "", "", "1", "2"}, {"1", "", "", "1", "3"}}
                                 << "DuplicateStudentID:  1";
    // Devices are compared as numbers, so 07 and 7 are the same, and the message shows the number.
    QTest::newRow("devices 07 and 7") << QList<QStringList>{{"1", "", "", "1", "07"}, {"2", "", "", "1", "7"}}
                                      << "DuplicateDeviceNo:  7";
    // Text that is not a number counts as 0, so x and y collide and the message names device 0.
    QTest::newRow("two devices that are no numbers") << QList<QStringList>{{"1", "", "", "1", "x"}, {"2", "", "", "1", "y"}}
                                                     << "DuplicateDeviceNo:  0";
}

void TestClassSetting::goChecksEveryRow()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, message);
    HookedClassSetting dialog;
    dialog.classNameEdit()->setText(QStringLiteral("4b"));
    dialog.setRows(rows);
    // An accepted table opens no box and leaves this answer unused.
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnGo");
    KtClassRoom* room = dialog.classRoom();
    // A room exists after a refusal too: it has the class name but no students.
    QVERIFY(room);
    QCOMPARE(room->ClassName(), QStringLiteral("4b"));
    // Owned from here on, so the room is freed on the early return and after a failed comparison
    // as well. The students are not included and need their own deletion.
    const std::unique_ptr<KtClassRoom> owned(room);  // the caller's
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(answers.texts.isEmpty());
        const QList<KtStudent*> students = room->LstStudents();
        QCOMPARE(students.size(), 2);
        // The ID arrives with its blank, not trimmed.
        QCOMPARE(students.at(1)->Id(), QStringLiteral(" 7"));
        QCOMPARE(students.at(0)->GroupNo(), 2);
        QCOMPARE(students.at(1)->DeviceNo(), 4);
        // Go leaves the group count at 0 even though the students are in groups 2 and 1.
        QCOMPARE(room->Groups(), 0);
        qDeleteAll(students);
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(answers.texts, QStringList{kInfo + QLatin1Char('|') + message});
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    // Nothing was handed over, so freeing the room is enough here.
    QVERIFY(room->LstStudents().isEmpty());
}

void TestClassSetting::goOnAnEmptyTableSaysSo()
{
    // Without initTable() the table has no rows, which is the state all three buttons are tried
    // in.
    HookedClassSetting dialog;
    // One answer for each of the three buttons.
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    dialog.press("btnGo");
    dialog.press("btnDel");
    dialog.press("btnExport");
    const QString none = kInfo + QStringLiteral("|No Record");
    QCOMPARE(answers.texts, (QStringList{none, none, none}));
    // With no rows there is not even a room, unlike after a refused row in goChecksEveryRow().
    QVERIFY(!dialog.classRoom());
    // Export stops before its file dialog: the tool windows were never hidden.
    QVERIFY(m_tools->calls.isEmpty());
    QVERIFY(dialog.dialogModalFlags.isEmpty());
}

void TestClassSetting::importsARosterFileInIdOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.cls"));
    // The file holds the IDs as 9, 10, 001, an order that differs both from text order and from
    // number order.
    QVERIFY(writeFile(path, roster(rosterStudent("9", 4) + rosterStudent("10", 5) + rosterStudent("001", 6)).toUtf8()));
    HookedClassSetting dialog;
    // The sample rows are there first, so the comparison below shows that an import replaces the
    // table and does not append.
    dialog.initTable(true);
    dialog.importPath = path;
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnImport");
    // Sorted as text: 10 comes before 9 because its first character is smaller.
    QCOMPARE(dialog.rowsText(), (QStringList{"001|F001|L001|2|6", "10|F10|L10|2|5", "9|F9|L9|2|4"}));
    QCOMPARE(dialog.classNameEdit()->text(), QStringLiteral("7c"));
    QCOMPARE(answers.texts, QStringList{kInfo + QStringLiteral("|Import Successful")});
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    // This list holds the flag as it was while the file dialog was open; the one above holds it
    // for the message box.
    QCOMPARE(dialog.dialogModalFlags, QList<bool>{true});
    QCOMPARE(m_tools->calls, (QStringList{"visible 0", "visible 1"}));
    QVERIFY(!modalDialogOpen);
    QVERIFY(!dialog.classRoom());  // the room read is not the dialog's current one
    QVERIFY(dialog.findChild<KtPushButton*>(QStringLiteral("btnGo"))->isEnabled());
    // A null cursor means that no override is left behind.
    QVERIFY(!QApplication::overrideCursor());
}

void TestClassSetting::importOfABrokenRosterKeepsTheTable_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<QString>("message");
    // The first 80 bytes end inside the opening Students tag, after the class name and the group
    // count are complete. A room read in part is thus at hand, and the table must not take it.
    QTest::newRow("truncated") << roster(rosterStudent("1", 1)).toUtf8().left(80) << "could not be read: Premature end of document";
    // Just the fixed beginning is compared, since the parser's own words follow.
    QTest::newRow("no XML") << QByteArray("ID;Name\n1;Ann\n") << "could not be read:";
    // With empty content no file is written, so opening it fails before anything is parsed.
    QTest::newRow("missing") << QByteArray() << "Open failed.";
}

void TestClassSetting::importOfABrokenRosterKeepsTheTable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.cls"));
    if (!content.isEmpty())
        QVERIFY(writeFile(path, content));
    HookedClassSetting dialog;
    dialog.initTable(true);
    const QStringList before = dialog.rowsText();
    dialog.importPath = path;
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnImport");
    QCOMPARE(dialog.rowsText(), before);
    // The truncated file has the name 7c in full; finding the old name shows that nothing was
    // taken over in part.
    QCOMPARE(dialog.classNameEdit()->text(), QStringLiteral("Sample Class"));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains(message), qPrintable(answers.texts.first()));
    QVERIFY(!answers.texts.first().contains(QStringLiteral("Successful")));
    // The tool windows have to come back after a failure just as after a success.
    QCOMPARE(m_tools->calls, (QStringList{"visible 0", "visible 1"}));
    QVERIFY(!QApplication::overrideCursor());
}

void TestClassSetting::importTakesTheWorkbookWayUnlessTheNameEndsInCls()
{
    // The suffix is compared with its case, so class.CLS counts as a workbook, as does a name
    // without any suffix.
    for (const QString& name : {QStringLiteral("class.CLS"), QStringLiteral("class.xlsx"), QStringLiteral("class")}) {
        HookedClassSetting dialog;
        dialog.initTable(true);
        auto reader = std::make_unique<Platform::FakeRosterWorkbook>();
        // The dialog takes the reader over; this pointer is for looking into it while the dialog
        // lives.
        Platform::FakeRosterWorkbook* fake = reader.get();
        // The first row is the heading and is dropped. Numbers turn into text, 2.5 included, and
        // the last row has nothing but an ID, so its other cells stay empty.
        fake->rows = {{"ID", "Name"}, {qlonglong(5), "Eve", "E", qlonglong(2), 2.5}, {"003"}};
        dialog.setWorkbookReader(std::move(reader));
        // No such path is needed, because the fake just notes what it was asked for.
        dialog.importPath = QStringLiteral("/nowhere/") + name;
        MessageBoxAnswers answers({QMessageBox::Ok});
        dialog.press("btnImport");
        QCOMPARE(fake->asked, QStringList{QStringLiteral("/nowhere/") + name});
        // Sorted as text here too, so 003 comes before 5 although it was last in the workbook.
        QCOMPARE(dialog.rowsText(), (QStringList{"003||||", "5|Eve|E|2|2.5"}));
        QCOMPARE(answers.texts, QStringList{kInfo + QStringLiteral("|Import Successful")});
        QVERIFY(!QApplication::overrideCursor());
    }
}

void TestClassSetting::cancelledFileDialogsShowTheToolsAgain()
{
    HookedClassSetting dialog;
    dialog.initTable(true);
    // No box is expected, so no answer is prepared.
    MessageBoxAnswers answers({});
    // With neither importPath nor exportChoice set, the file dialogs behave as cancelled.
    dialog.press("btnImport");
    dialog.press("btnExport");
    QCOMPARE(m_tools->calls, (QStringList{"visible 0", "visible 1", "visible 0", "visible 1"}));
    QCOMPARE(dialog.dialogModalFlags, (QList<bool>{true, true}));
    QVERIFY(!modalDialogOpen);
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(dialog.model()->rowCount(), 33);
}

void TestClassSetting::exportsTheRosterFileUnderTheNameChosen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roster"));  // no suffix is added
    HookedClassSetting dialog;
    dialog.classNameEdit()->setText(QStringLiteral("4b & co"));
    // The device x is not a number; the file gets 0 for it.
    dialog.setRows({{"001", "Ann", "A", "2", "5"}, {"002", "Bo", "B", "3", "x"}});
    // The chosen filter makes this a roster file, since the name has no suffix. An import goes by
    // the name's ending instead.
    dialog.exportChoice = HookedClassSetting::ExportChoice{path, QStringLiteral("(*.cls)")};
    MessageBoxAnswers answers({QMessageBox::Ok});
    dialog.press("btnExport");
    QCOMPARE(answers.texts, QStringList{kInfo + QStringLiteral("|Export Successful")});
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    QCOMPARE(m_tools->calls, (QStringList{"visible 0", "visible 1"}));
    QCOMPARE(QString::fromUtf8(readFile(path)),
             QStringLiteral("<?xml version=\"1.0\"?><ClassRoom><ClassName>4b &amp; co</ClassName><Groups>3</Groups><Students>"
                            "<Student><ID>001</ID><FName>Ann</FName><LName>A</LName><GNo>2</GNo><DNo>5</DNo></Student>"
                            "<Student><ID>002</ID><FName>Bo</FName><LName>B</LName><GNo>3</GNo><DNo>0</DNo></Student>"
                            "</Students></ClassRoom>\n"));
    // Hidden files are listed as well, so a temporary file left over from the writing would show
    // up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("roster")});
}

void TestClassSetting::failedRosterExportKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.cls"));
    const QByteArray old = roster(rosterStudent("1", 1)).toUtf8();
    // There has to be an older file at the path, or there would be nothing to lose.
    QVERIFY(writeFile(path, old));
    HookedClassSetting dialog;
    dialog.initTable(true);
    dialog.exportChoice = HookedClassSetting::ExportChoice{path, QStringLiteral("(*.cls)")};
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    {
        // The disk fills up in the middle of the write.
        const Platform::ScopedFileSizeLimit full(200);
        // The 33 sample students need far more than 200 bytes, so the write breaks off partway.
        // The limit ends with this block, before the file is read back.
        QVERIFY(full.isActive());
        dialog.press("btnExport");
    }
    // Byte for byte the old roster, although a new one was begun.
    QCOMPARE(readFile(path), old);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().startsWith(kInfo + QStringLiteral("|The roster could not be written to 'class.cls': ")),
             qPrintable(answers.texts.first()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("class.cls")});

    // A folder that is not there cannot be opened.
    dialog.exportChoice = HookedClassSetting::ExportChoice{dir.filePath(QStringLiteral("gone/class.cls")), QStringLiteral("(*.cls)")};
    dialog.press("btnExport");
    // value(1) gives an empty text if the second box is missing, so the comparison fails instead
    // of reading past the list.
    QCOMPARE(answers.texts.value(1), kInfo + QStringLiteral("|Open failed."));
}

void TestClassSetting::workbookExportSaysWhatWentWrong()
{
    HookedClassSetting dialog;
    // The second row has a group and a device that must stay text: x is no number, and " 4" starts
    // with a blank.
    dialog.setRows({{"001", "Ann", "A", "3", "12"}, {"002", "Bo", "", "x", " 4"}});
    auto writer = std::make_unique<Platform::FakeRosterWorkbookWriter>();
    Platform::FakeRosterWorkbookWriter* fake = writer.get();
    dialog.setWorkbookWriter(std::move(writer));
    dialog.exportChoice = HookedClassSetting::ExportChoice{QStringLiteral("/tmp/x.xlsx"), QStringLiteral("(*.xls; *xlsx)")};
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    // A text here makes the fake writer fail, and the dialog has to show it unchanged. Cleared
    // further down, it lets the same export succeed.
    fake->failure = QStringLiteral("Could not write the workbook 'x.xlsx': the disk is full. The file was left as it was.");
    dialog.press("btnExport");
    QCOMPARE(answers.texts, QStringList{kInfo + QLatin1Char('|') + fake->failure});
    // Columns A to C as text, D and E as numbers where they hold a whole number.
    const Platform::WorkbookRows expected{{"ID", "Name", "LastName", "GroupNo", "DeviceNo"},
                                          {"001", "Ann", "A", qlonglong(3), qlonglong(12)},
                                          {"002", "Bo", "", "x", " 4"}};
    QCOMPARE(fake->written, expected);
    // Checked separately because QVariant converts when comparing: the text 3 would equal the
    // number 3 above.
    QCOMPARE(fake->written.at(1).at(3).type(), QVariant::LongLong);

    fake->failure.clear();
    dialog.press("btnExport");
    QCOMPARE(answers.texts.value(1), kInfo + QStringLiteral("|Export Successful"));
    // isHidden() asks for an explicit hide, so it means something even for a dialog that was not
    // shown; isVisible() would be false regardless.
    QVERIFY(dialog.progressBar()->isHidden());
}

void TestClassSetting::readOnlyView()
{
    HookedClassSetting empty;
    // No room was made in this dialog, so the view has no rows and no class name.
    empty.initTable(false);
    QCOMPARE(empty.model()->rowCount(), 0);
    QVERIFY(!empty.classNameEdit()->isEnabled());
    QCOMPARE(empty.classNameEdit()->text(), QString());
    for (const char* name : {"btnAdd", "btnDel", "btnImport", "btnExport", "btnGo"})
        QVERIFY(empty.findChild<KtPushButton*>(QLatin1String(name))->isHidden());
    // The keyboard button is the one that stays among those checked here.
    QVERIFY(!empty.findChild<KtPushButton*>(QStringLiteral("btnKeyboard"))->isHidden());

    HookedClassSetting dialog;
    dialog.setRows({{"001", "Ann", "A", "2", "5"}});
    // Go makes the room that the read-only view is filled from.
    dialog.press("btnGo");
    const std::unique_ptr<KtClassRoom> room(dialog.classRoom());
    // Emptied so that the row found afterwards must come from the room and not from the earlier
    // table.
    dialog.setRows({});
    dialog.initTable(false);
    QCOMPARE(dialog.rowsText(), QStringList{QStringLiteral("001|Ann|A|2|5")});
    // The test sets no name, so this is the one the dialog started with, carried over through the
    // room.
    QCOMPARE(dialog.classNameEdit()->text(), QStringLiteral("Sample Class"));
    QCOMPARE(dialog.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The room does not delete its students, so they are freed here while it still lists them.
    qDeleteAll(room->LstStudents());
}

KT_TEST(TestClassSetting)
#include "TestClassSetting.moc"
