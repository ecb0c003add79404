// The shortcut table against a temporary Option.ini: what a key press puts into a cell, how the
// file's texts show in the rows, what Save and Reset write and refuse, and its sizes on a large
// screen.

#include "ServerWindowWorld.h"

#include "hotkey/gui/KtShortcutWidget.h"

#include "KtTestRegistry.h"
#include "OptionIni.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// The values index both the table's rows and kBoardShortcuts, so their order must match that list.
// Undo is 8, for example, and the ninth text expected in saveWritesEveryRow is its "Alt+".
enum Row { DevCali, Prev, Next, WhitePage, BlackPen, RedPen, BluePen, Save, Undo, Eraser, DesktopMode };

// The boxes ticked and the cell of a row: "Alt Ctrl Shift|key".
QString shown(const KtShortcutWidget& table, int index)
{
    const KtShortcutWidget::ShortcutRow& row = table.row(index);
    QStringList boxes;
    if (row.altBox->isChecked())
        boxes << "Alt";
    if (row.ctrlBox->isChecked())
        boxes << "Ctrl";
    if (row.shiftBox->isChecked())
        boxes << "Shift";
    return boxes.join(' ') + '|' + row.keyEdit->text();
}

// The file's text of a row; "<none>" when it has none.
QString stored(int index)
{
    const auto option = Vorin::Common::OptionIni::open();
    return option->value(Vorin::Common::OptionIni::shortcutKey(Vorin::Common::OptionIni::kBoardShortcuts[index].name),
                         QStringLiteral("<none>"))
        .toString();
}

// The raw bytes, so that even a rewrite with equal values but another layout would show. A file
// that cannot be opened gives an empty array.
QByteArray fileBytes()
{
    QFile file(Vorin::Common::OptionIni::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every test makes its own world before the table, because the table reads the option file while
// it is being built.
class TestShortcutTable : public QObject
{
    Q_OBJECT

private slots:
    void capture_data();
    void capture();
    void load_data();
    void load();
    void saveRefusesDuplicates_data();
    void saveRefusesDuplicates();
    void saveWritesEveryRow();
    void resetOverwritesEdits();
    void failedWriteIsNoSave_data();
    void failedWriteIsNoSave();
    void sizesOnALargeScreen();
};

// The column "cell" is the text left in the key cell after the press. The rows that clear it
// expect an empty text, which means something only because the cell under test starts out filled.
void TestShortcutTable::capture_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("cell");
    QTest::newRow("V with Ctrl held") << int(Qt::Key_V) << int(Qt::ControlModifier) << "V";
    QTest::newRow("7") << int(Qt::Key_7) << 0 << "7";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "Esc";
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "Ins";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << "PgDown";
    QTest::newRow("F35") << int(Qt::Key_F35) << 0 << "F35";
    QTest::newRow("Backspace, as the board reads it") << int(Qt::Key_Backspace) << 0 << "Backspace";
    QTest::newRow("Tab clears") << int(Qt::Key_Tab) << 0 << "";
    QTest::newRow("Enter clears") << int(Qt::Key_Return) << 0 << "";
    QTest::newRow("Space clears") << int(Qt::Key_Space) << 0 << "";
    QTest::newRow("Delete clears") << int(Qt::Key_Delete) << 0 << "";
    QTest::newRow("a comma clears") << int(Qt::Key_Comma) << 0 << "";
    QTest::newRow("Shift alone clears") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "";
}

void TestShortcutTable::capture()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, cell);
    ServerWindowWorld world;
    KtShortcutWidget table;
    // The Undo row defaults to Alt+C: its cell holds a key that can be replaced or cleared, and
    // its Alt box is already ticked.
    QLineEdit* edit = table.row(Undo).keyEdit;
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), cell);
    // The modifiers pressed with it tick nothing.
    QCOMPARE(shown(table, Undo), "Alt|" + cell);
    // The "Backspace" written back is the board's Backspace key.
    if (key == Qt::Key_Backspace)
        QCOMPARE(QKeySequence::fromString(cell, QKeySequence::NativeText), QKeySequence(Qt::Key_Backspace));
}

void TestShortcutTable::load_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shows");
    QTest::newRow("the default") << QByteArray() << int(WhitePage) << "Alt|B";
    // Modifier names are matched with their case. The unknown "alt" is dropped, yet the A after
    // the plus still becomes the key.
    QTest::newRow("a lower-case modifier ticks nothing") << QByteArray("[Shortcut]\nDevCali=alt+A\n") << int(DevCali)
                                                         << "|A";
    QTest::newRow("no +") << QByteArray("[Shortcut]\nNext=PgUp\n") << int(Next) << "|PgUp";
    // The modifiers stand in reverse order in the file, so the row shows that their order there
    // does not matter.
    QTest::newRow("every modifier") << QByteArray("[Shortcut]\nSave=Shift+Ctrl+Alt+F5\n") << int(Save)
                                    << "Alt Ctrl Shift|F5";
    QTest::newRow("a modifier without key") << QByteArray("[Shortcut]\nUndo=Ctrl+\n") << int(Undo) << "Ctrl|";
}

void TestShortcutTable::load()
{
    QFETCH(QByteArray, option);
    QFETCH(int, row);
    QFETCH(QString, shows);
    ServerWindowWorld world;
    // With no text the option file is not written at all, which is the case where every row falls
    // back to its default.
    if (!option.isEmpty())
        world.writeOption(option);
    KtShortcutWidget table;
    QCOMPARE(shown(table, row), shows);
    // None of the data rows sets Prev, so it must show its default even when the file holds
    // another shortcut.
    QCOMPARE(shown(table, Prev), "|PgUp");
}

void TestShortcutTable::saveRefusesDuplicates_data()
{
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<bool>("firstAlt");
    QTest::addColumn<QString>("secondCell");
    QTest::addColumn<bool>("secondAlt");
    // The texts are compared as they would be saved. A ticked Alt with "a" gives "Alt+a", an
    // unticked one with "ALT+A" gives "ALT+A", and these are equal once case is ignored.
    QTest::newRow("alike but for the case") << "a" << true << "ALT+A" << false;
    // Empty counts like any other text, so two rows without a shortcut also block the save.
    QTest::newRow("two empty rows") << "" << false << "" << false;
}

void TestShortcutTable::saveRefusesDuplicates()
{
    QFETCH(QString, firstCell);
    QFETCH(bool, firstAlt);
    QFETCH(QString, secondCell);
    QFETCH(bool, secondAlt);
    ServerWindowWorld world;
    world.writeOption("[Shortcut]\nRedPen=Alt+R\n");
    // Taken after the option is written and before the table exists, so the later comparison
    // covers everything the table does.
    const QByteArray before = fileBytes();
    KtShortcutWidget table;
    QSignalSpy saved(&table, &KtShortcutWidget::saved);
    table.row(BlackPen).altBox->setChecked(firstAlt);
    // setText() goes past the key handling, which is how texts that no single key press produces
    // get into the cells.
    table.row(BlackPen).keyEdit->setText(firstCell);
    table.row(Eraser).altBox->setChecked(secondAlt);
    table.row(Eraser).keyEdit->setText(secondCell);
    table.saveButton()->click();
    QCOMPARE(world.boxes.texts, QStringList{"快捷键设置重复"});
    // The refusal comes before any writing: the file is the same byte for byte and the saved
    // signal stays silent.
    QCOMPARE(fileBytes(), before);
    QCOMPARE(saved.count(), 0);
}

void TestShortcutTable::saveWritesEveryRow()
{
    ServerWindowWorld world;
    world.writeOption("[LanguageHWR]\nServerLan=1025\n");
    KtShortcutWidget table;
    QSignalSpy saved(&table, &KtShortcutWidget::saved);
    table.row(WhitePage).keyEdit->setText(QStringLiteral("K"));
    // Only the key is cleared and Alt stays ticked, so the row is saved as "Alt+", the same form
    // the table reads as a modifier without a key.
    table.row(Undo).keyEdit->clear();
    table.row(Eraser).altBox->setChecked(false);
    table.row(Eraser).keyEdit->setText(QStringLiteral(" Q "));   // pasted, not filtered
    table.row(DesktopMode).ctrlBox->setChecked(true);
    table.row(DesktopMode).shiftBox->setChecked(true);
    table.saveButton()->click();
    QCOMPARE(saved.count(), 1);
    QVERIFY(world.boxes.texts.isEmpty());
    // Rows nobody touched are written too, with their defaults. The pasted " Q " loses its spaces,
    // and the modifiers are written in the order Alt, Ctrl, Shift.
    const QStringList expected{"Alt+A", "PgUp", "PgDown", "Alt+K", "Alt+G", "Alt+H",
                               "Alt+E", "Alt+C", "Alt+", "Q", "Alt+Ctrl+Shift+N"};
    QStringList written;
    for (int i = 0; i < KtShortcutWidget::kRowCount; ++i)
        written << stored(i);
    QCOMPARE(written, expected);
    // The other program's keys stay.
    QCOMPARE(Vorin::Common::OptionIni::open()->value("LanguageHWR/ServerLan").toString(), "1025");
}

void TestShortcutTable::resetOverwritesEdits()
{
    ServerWindowWorld world;
    world.writeOption("[Shortcut]\nPrev=Alt+1\nNext=Alt+2\n");
    KtShortcutWidget table;
    // Proves that the file's values were loaded, so the reset below has something to overwrite.
    QCOMPARE(shown(table, Prev), "Alt|1");
    QSignalSpy saved(&table, &KtShortcutWidget::saved);
    table.row(BlackPen).keyEdit->setText(QStringLiteral("X"));   // unsaved
    table.row(Next).altBox->setChecked(false);
    table.resetButton()->click();
    // Reset writes at once and reports it with the same signal as Save; no click on Save is
    // needed.
    QCOMPARE(saved.count(), 1);
    for (int i = 0; i < KtShortcutWidget::kRowCount; ++i)
        QCOMPARE(stored(i), QString::fromLatin1(Vorin::Common::OptionIni::kBoardShortcuts[i].defaultKeys));
    // Three kinds of change must all go: Prev came from the file, Next came from it and was edited
    // as well, and BlackPen had only an unsaved edit.
    QCOMPARE(shown(table, Prev), "|PgUp");
    QCOMPARE(shown(table, Next), "|PgDown");
    QCOMPARE(shown(table, BlackPen), "Alt|G");
}

void TestShortcutTable::failedWriteIsNoSave_data()
{
    QTest::addColumn<bool>("readOnlyFile");
    QTest::newRow("a read-only file") << true;
    // Root writes any file: a file where the folder should be stops every user.
    QTest::newRow("a file in place of the folder") << false;
}

void TestShortcutTable::failedWriteIsNoSave()
{
    QFETCH(bool, readOnlyFile);
    // Permissions do not stop root, so the write would succeed and the row would prove nothing.
    if (readOnlyFile && ::geteuid() == 0)
        QSKIP("root writes read-only files");
    ServerWindowWorld world;
    const QString folder = Vorin::Common::OptionIni::folder();
    if (readOnlyFile) {
        world.writeOption("[Shortcut]\nSave=Alt+S\n");
        QVERIFY(QFile::setPermissions(Vorin::Common::OptionIni::path(), QFileDevice::ReadOwner));
        // The folder loses its write right as well, because a writer that replaces the file with a
        // new one needs the right on the folder, not on the file.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        // Creates only the parent, so that the folder's own name is free for the blocking file.
        QDir().mkpath(QFileInfo(folder).path());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Runs on every way out, a failed check included, and before the world is destroyed, since it
    // was declared later. Without the write right the file in the folder could not be removed.
    const auto restore = qScopeGuard([&] {
        if (readOnlyFile)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    KtShortcutWidget table;
    QSignalSpy saved(&table, &KtShortcutWidget::saved);
    table.row(Undo).keyEdit->setText(QStringLiteral("Z"));
    table.saveButton()->click();
    table.resetButton()->click();
    // One box for Save and one for Reset: each failure is reported on its own.
    QCOMPARE(world.boxes.texts, (QStringList{"The shortcuts could not be saved.", "The shortcuts could not be saved."}));
    QCOMPARE(saved.count(), 0);
    // The rows keep what they show.
    QCOMPARE(shown(table, Undo), "Alt|Z");
}

void TestShortcutTable::sizesOnALargeScreen()
{
    ServerWindowWorld world(QSize(3840, 2160));
    KtShortcutWidget table;
    QCOMPARE(table.headerStrip()->size(), QSize(1076, 70));
    // Two parents up from the key cell is the strip of the whole row. It has the size of the
    // header strip, so the columns stay in line.
    QCOMPARE(table.row(Save).keyEdit->parentWidget()->parentWidget()->size(), QSize(1076, 70));
    QCOMPARE(table.saveButton()->size(), QSize(182, 64));
    QCOMPARE(table.resetButton()->size(), QSize(182, 64));
    QCOMPARE(table.row(Save).keyEdit->width(), 160);
}

KT_TEST(TestShortcutTable)
#include "TestShortcutTable.moc"
