// The tables tool program offscreen: the table window's layout and the board's commands on its own
// link, the cell editing cycle with the format bar and its focus click, the operations of the
// right-click menu (also after rows and columns moved a merged block), and the size picker.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtFoucsLineEdit.h"
#include "KtLineEdit.h"
#include "KtStrechTableWidget.h"
#include "KtStrechTableWidgetItem.h"
#include "KtTableCreateWidget.h"
#include "KtTableLink.h"
#include "KtTableToolbar.h"
#include "KtTables.h"
#include "KtToolsTableWidget.h"
#include "TextEditorComboBox.h"

#include "platform/FakeProgramWindows.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

namespace {

// A table window of the tool on a 1920 x 1080 screen, with its link to a stand-in board.
struct TableWorld
{
    // The program name is set before the window is built, and the window is moved and shown before
    // a test uses it. The default of 3 rows and 4 columns is what the index and size numbers in
    // most tests count on.
    explicit TableWorld(int rows = 3, int columns = 4)
    {
        tool.setProgramName(QStringLiteral("ToolTable"));
        window = std::make_unique<KtTables>(rows, columns, toolTableWindowOptions());
        window->move(100, 200);
        window->show();
        table = window->table();
    }
    // The bounds are inclusive, so select(1, 0, 2, 1) takes four cells. setRangeSelected adds to
    // what is selected, so without clearing first an earlier range would stay part of the
    // selection.
    void select(int top, int left, int bottom, int right)
    {
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
    // Prepares the menu for a cell without opening it, so the tests can read the state of the
    // actions and call the slots without a menu blocking them.
    void rightClickOn(int row, int column) { table->prepareContextMenu(table->item(row, column)); }

    DrawingToolWorld tool;
    // Stands in for the display's pointer: it holds a position, records moves and clicks as text,
    // and can be told that clicks are not possible.
    Platform::FakeProgramWindows pointer;
    std::unique_ptr<KtTables> window;
    // Borrowed from the window and valid as long as the window lives.
    KtStrechTableWidget* table = nullptr;
};

} // namespace

// Each test builds its own world, so the order of the tests does not matter. The QTRY_ macros mark
// results that arrive through the event loop; a plain QCOMPARE or QVERIFY right after a call
// demands that the result is already there.
class TestTableProgram : public QObject
{
    Q_OBJECT

private slots:
    void windowLayout_data();
    void windowLayout();
    void resizeAndInsertFitTheWindow();
    void boardCommands();
    void editingCycle();
    void formattingSlots();
    void loneShadeEditCommits();
    void menuRules();
    void mergeAndUnmerge();
    void shadesOverBlocks();
    void recordsFollowInsertsAndDeletes();
    void deletingTheEditedRowCommitsFirst();
    void pasteCarriesTheCell();
    void pickerAndCounts_data();
    void pickerAndCounts();
    void insertTableHandsOverTheLink();
};

// A column is 100 wide and a row 30 high, so 3 x 4 gives a grid of 400 x 90. The margins add 30 on
// the left and right, 40 above and 30 below: 460 x 160. The close button sits 55 from the right
// edge: 460 - 55 = 405.
void TestTableProgram::windowLayout_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<QPoint>("close");
    QTest::newRow("1 x 1") << 1 << 1 << QSize(160, 100) << QRect(30, 40, 100, 30) << QPoint(105, 2);
    QTest::newRow("3 x 4") << 3 << 4 << QSize(460, 160) << QRect(30, 40, 400, 90) << QPoint(405, 2);
}

void TestTableProgram::windowLayout()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, size);
    QFETCH(QRect, grid);
    QFETCH(QPoint, close);
    TableWorld world(rows, columns);
    QCOMPARE(world.window->size(), size);
    // The window opens at its smallest allowed size, so it can be enlarged but not made smaller
    // than its cells need.
    QCOMPARE(world.window->minimumSize(), size);
    QCOMPARE(world.table->geometry(), grid);
    QCOMPARE(world.window->closeButton()->pos(), close);
}

// Covers the two ways in which the sizes depend on each other: after a resize the grid follows the
// window, and after an insert the window follows the grid.
void TestTableProgram::resizeAndInsertFitTheWindow()
{
    TableWorld world;
    world.table->setColumnWidth(0, 150);
    world.table->showToolbar(true);
    world.window->resize(560, 160);
    // The slot is called directly with the new geometry, in place of a drag at the window's edge.
    world.window->on_resizeWidget_slot(QRect(world.window->pos(), QSize(560, 160)));
    // 560 less the two side margins of 30.
    QCOMPARE(world.table->width(), 500);
    // Equal shares of the viewport, the dragged width given up.
    for (int column = 1; column < 4; ++column)
        QVERIFY(qAbs(world.table->columnWidth(column) - world.table->columnWidth(0)) <= 1);
    // A quarter of 500 is 125. The bound of 120 leaves room for the frame, and the tolerance of 1
    // above allows for the pixels left over by the division.
    QVERIFY(world.table->columnWidth(0) > 120);
    QCOMPARE(world.window->width() - world.window->closeButton()->x(), 55);
    QVERIFY(!world.table->toolbar()->isVisible());

    // Inserting works from the current cell, so one has to be set first.
    world.table->setCurrentCell(0, 0);
    world.table->on_insertRowBottom_slot();
    QCOMPARE(world.table->rowCount(), 4);
    // One more row of 30 raises the minimum from 160 to 190.
    QCOMPARE(world.window->minimumHeight(), 190);
    // After an insert the window is 70 larger than the grid in both directions, whereas the first
    // layout has 60 across.
    QCOMPARE(world.window->size(), world.table->size() + QSize(70, 70));
}

// Sends the board's messages over the link and watches the window: "2;" hides it, "1;" shows it
// again and "6;" ends the tool. The link has to stand before the first message.
void TestTableProgram::boardCommands()
{
    TableWorld world;
    QVERIFY(world.tool.linked());
    QVERIFY(world.tool.fromBoard({"0;Sprel Pro V2"}));
    QCOMPARE(world.tool.sent(1), QByteArrayList{"0;11"});
    world.table->on_cellDoubleClick_slot(0, 0);
    // The text is still in the editor and not in the cell, so hiding has to commit it first or it
    // would be missing from the item below.
    qobject_cast<KtFoucsLineEdit*>(world.table->cellWidget(0, 0))->setText(QStringLiteral("typed"));
    QVERIFY(world.tool.fromBoard({"2;"}));
    QTRY_VERIFY(!world.window->isVisible());
    QCOMPARE(world.table->item(0, 0)->text(), QStringLiteral("typed"));
    QVERIFY(!world.table->toolbar()->isVisible());
    QVERIFY(world.tool.fromBoard({"1;"}));
    QTRY_VERIFY(world.window->isVisible());
    QVERIFY(world.tool.fromBoard({"6;"}));
    // Waits for the quit, after which the window must already be hidden.
    QTRY_COMPARE(world.tool.quits.count(), 1);
    QVERIFY(!world.window->isVisible());
}

// Follows one cell through an edit: a double click places an editor over it with the cell's format
// and brings up the bar, typing stays in the editor, and a press on another cell, or moving the
// window, writes the text back and removes the editor.
void TestTableProgram::editingCycle()
{
    TableWorld world;
    QTableWidgetItem* cell = world.table->item(1, 1);
    QFont bold(QStringLiteral("Arial"), 20, QFont::Bold);
    // The format is set before the editor opens, because the editor and the bar take their state
    // from the cell at that moment.
    cell->setData(Qt::FontRole, bold);
    cell->setData(Qt::ForegroundRole, QColor(Qt::red));
    world.table->setCurrentCell(1, 1);
    world.table->on_cellDoubleClick_slot(1, 1);
    auto* editor = qobject_cast<KtFoucsLineEdit*>(world.table->cellWidget(1, 1));
    QVERIFY(editor);
    QCOMPARE(editor->font().pointSize(), 20);
    QCOMPARE(editor->font().weight(), int(QFont::Bold));
    QCOMPARE(editor->textColor(), QColor(Qt::red));
    QTRY_VERIFY(world.table->toolbar()->isVisible());
    const QPoint p = world.table->mapToGlobal(world.table->pos());
    // table->pos() is (30, 40) and mapToGlobal adds it to the grid's own corner. Less (40, 80),
    // the bar starts 10 to the left of that corner and 40 above it.
    QCOMPARE(world.table->toolbar()->pos(), p - QPoint(40, 80));
    QVERIFY(world.table->toolbar()->button(QStringLiteral("boldBtn"))->isChecked());
    QVERIFY(!world.table->toolbar()->button(QStringLiteral("italicBtn"))->isChecked());
    QCOMPARE(world.table->toolbar()->sizeCombo()->currentText(), QStringLiteral("20"));

    editor->setText(QStringLiteral("written"));
    // An open edit does not touch the item, which was never given a text.
    QCOMPARE(cell->text(), QString());
    world.table->on_cellPressed_slot(0, 0);
    // The editor is removed through the event loop, so the test waits for that before it reads the
    // committed text.
    QTRY_VERIFY(!world.table->cellWidget(1, 1));
    QCOMPARE(cell->text(), QStringLiteral("written"));
    QVERIFY(!world.table->toolbar()->isVisible());
    QVERIFY(!world.table->lineEditItem());

    // Return hides the bar; the press after it commits.
    world.table->on_cellDoubleClick_slot(1, 1);
    // The first editor is gone after the commit, so the pointer has to be fetched again.
    editor = qobject_cast<KtFoucsLineEdit*>(world.table->cellWidget(1, 1));
    QVERIFY(editor);
    editor->setText(QStringLiteral("second"));
    QTRY_VERIFY(world.table->toolbar()->isVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!world.table->toolbar()->isVisible());
    // Return ends neither the edit nor the editor: the item still has the text of the first round.
    QCOMPARE(cell->text(), QStringLiteral("written"));
    world.table->on_cellPressed_slot(0, 0);
    QTRY_COMPARE(cell->text(), QStringLiteral("second"));

    // Moving the window by its margin commits an open edit.
    world.table->on_cellDoubleClick_slot(1, 1);
    editor = qobject_cast<KtFoucsLineEdit*>(world.table->cellWidget(1, 1));
    QVERIFY(editor);
    editor->setText(QStringLiteral("third"));
    const QPoint before = world.window->pos();
    // x = 15 lies in the 30 pixel margin beside the grid, so the stroke reaches the window and not
    // a cell. It moves the window by (75 - 15, 100 - 80) = (60, 20).
    stroke(*world.window, {QPoint(15, 80), QPoint(75, 100)});
    QCOMPARE(world.window->pos(), before + QPoint(60, 20));
    // Compared without waiting, so the commit has to be finished when the stroke returns.
    QCOMPARE(cell->text(), QStringLiteral("third"));
    QVERIFY(!world.table->cellWidget(1, 1));
}

// Each format slot has to change the cell and its open editor together, drop the selection, and
// give the focus back to the editor by clicking into it with the pointer.
void TestTableProgram::formattingSlots()
{
    TableWorld world;
    world.table->setCurrentCell(0, 1);
    world.table->on_cellDoubleClick_slot(0, 1);
    auto* editor = qobject_cast<KtFoucsLineEdit*>(world.table->cellWidget(0, 1));
    QVERIFY(editor);
    editor->setText(QStringLiteral("abc"));
    // An unusual resting place, so the last recorded move can be recognised as the pointer's
    // return.
    world.pointer.pointer = QPoint(7, 9);
    world.pointer.calls.clear();
    // Selected on purpose, so that the check further down shows the slot clearing the selection.
    world.table->item(0, 1)->setSelected(true);
    world.table->on_textItalic_slot();
    QTableWidgetItem* cell = world.table->item(0, 1);
    QVERIFY(cell->font().italic());
    QVERIFY(editor->font().italic());
    QVERIFY(!cell->isSelected());
    // The click goes to the editor's right edge, 20 below its top, in screen coordinates. The
    // calls must come in this order: move there, click, move back.
    const QPoint at = world.table->mapToGlobal(editor->pos()) + QPoint(editor->width(), 20);
    QCOMPARE(world.pointer.calls,
             (QStringList{QStringLiteral("move %1,%2").arg(at.x()).arg(at.y()), "click", "move 7,9"}));
    world.table->on_textItalic_slot();
    QVERIFY(!cell->font().italic());
    world.table->on_textBold_slot();
    QCOMPARE(cell->font().weight(), int(QFont::Bold));
    world.table->on_AlignRight_slot();
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128), so the vertical centring is kept.
    QCOMPARE(cell->data(Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(int(editor->alignment()), 130);
    world.table->on_foregroundColor_slot(Qt::blue);
    QCOMPARE(editor->textColor(), QColor(Qt::blue));
    world.table->on_deleteText_slot();
    // Deleting takes the last character from the editor; the cell stays empty because nothing has
    // been committed.
    QCOMPARE(editor->text(), QStringLiteral("ab"));
    QCOMPARE(cell->text(), QString());

    // A display without XTest: the editor takes the focus itself.
    QApplication::setActiveWindow(world.window.get());
    // Takes the focus away from the editor first, since otherwise its return could not be seen.
    // Focus also needs an active window, which the line above provides.
    world.table->setFocus();
    QTRY_VERIFY(!editor->hasFocus());
    // Makes the fake pointer refuse to click, which forces the slot onto its other way of
    // restoring the focus.
    world.pointer.clicks = false;
    world.table->on_textBold_slot();
    QTRY_VERIFY(editor->hasFocus());
    world.pointer.clicks = true;

    // Without a current cell only the click is tried: with no editor, nothing moves.
    world.table->on_cellPressed_slot(0, 0);
    QTRY_VERIFY(!world.table->cellWidget(0, 1));
    world.table->setCurrentItem(nullptr);
    world.pointer.calls.clear();
    world.table->on_textUnderline_slot();
    QVERIFY(world.pointer.calls.isEmpty());
}

// A shade brings its own line edit. Double-clicking a shaded cell opens that one and no cell
// editor, so lineEditItem stays null and finishEditing has to find the text in the shade.
void TestTableProgram::loneShadeEditCommits()
{
    TableWorld world;
    KtStrechTableWidgetItem* shade = world.table->addShade(2, 2, QString());
    world.table->on_cellDoubleClick_slot(2, 2);
    QVERIFY(!world.table->lineEditItem());
    QTRY_VERIFY(shade->lineEdit()->isVisible());
    shade->lineEdit()->setText(QStringLiteral("hidden answer"));
    world.table->finishEditing();
    QCOMPARE(world.table->item(2, 2)->text(), QStringLiteral("hidden answer"));
    QVERIFY(!shade->lineEdit()->isVisible());
    QVERIFY(!world.table->toolbar()->isVisible());
}

// Shows how the selection and the cell decide which actions are enabled. The menu is prepared
// again after each change, before its actions are read.
void TestTableProgram::menuRules()
{
    TableWorld world;
    KtStrechTableWidget* table = world.table;
    world.select(0, 0, 0, 0);
    world.rightClickOn(0, 0);
    QVERIFY(!table->mergeAction()->isEnabled());
    QVERIFY(!table->copyAction()->isEnabled());
    QVERIFY(table->addShadeAction()->isEnabled());
    QVERIFY(!table->removeShadeAction()->isEnabled());
    table->addShade(0, 0, QString());
    world.rightClickOn(0, 0);
    QVERIFY(!table->addShadeAction()->isEnabled());
    QVERIFY(table->removeShadeAction()->isEnabled());

    // Rows 1 to 2 and columns 0 to 1, clear of the shaded cell (0, 0).
    world.select(1, 0, 2, 1);
    world.rightClickOn(1, 0);
    QVERIFY(table->mergeAction()->isEnabled());
    QCOMPARE(table->mergeAction()->text(), QStringLiteral("Merge cells"));
    QVERIFY(table->copyAction()->isEnabled());
    table->mergeCells();
    world.select(1, 0, 2, 1);
    world.rightClickOn(1, 0);
    QCOMPARE(table->mergeAction()->text(), QStringLiteral("Cancel to merge"));
    // The same four cells are selected as before, but they now form one block, which counts as a
    // single cell for copying. Adding column 2 below brings in other cells and enables copying
    // again.
    QVERIFY(!table->copyAction()->isEnabled());
    world.select(1, 0, 2, 2);
    world.rightClickOn(1, 0);
    QVERIFY(table->copyAction()->isEnabled());
    // No item under the pointer means no menu, reported as false.
    QVERIFY(!table->prepareContextMenu(nullptr));
}

// One slot works in both directions, depending on whether the clicked cell is already merged.
// Merging carries a shade from inside the range to the top-left cell; unmerging removes it but
// leaves the texts of the formerly hidden cells as they were.
void TestTableProgram::mergeAndUnmerge()
{
    TableWorld world;
    KtStrechTableWidget* table = world.table;
    table->item(0, 0)->setText(QStringLiteral("A"));
    table->item(0, 1)->setText(QStringLiteral("B"));
    // Placed in the corner farthest from the top-left cell and uncovered, so both the move and the
    // return to Covered show up as changes.
    table->addShade(1, 2, QString())->setMaskMode(KtStrechTableWidgetItem::Uncovered);
    world.select(0, 0, 1, 2);
    world.rightClickOn(0, 0);
    table->on_mergeCell_slot();
    // Rows 0 to 1 make a span of 2, columns 0 to 2 a span of 3.
    QCOMPARE(table->rowSpan(0, 0), 2);
    QCOMPARE(table->columnSpan(0, 0), 3);
    QCOMPARE(table->mergeRecords().size(), 1);
    QVERIFY(!table->shadeAt(1, 2));
    QVERIFY(table->shadeAt(0, 0));
    QCOMPARE(table->shadeAt(0, 0)->maskMode(), int(KtStrechTableWidgetItem::Covered));

    world.rightClickOn(0, 0);
    table->on_mergeCell_slot();
    QCOMPARE(table->rowSpan(0, 0), 1);
    QVERIFY(table->mergeRecords().isEmpty());
    QVERIFY(!table->shadeAt(0, 0));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("B"));
}

// A merged block gets one shade on its top-left cell and none on the cells it hides. The selection
// of 2 x 4 = 8 cells includes a block of 4, which leaves 1 + 4 = 5 shades.
void TestTableProgram::shadesOverBlocks()
{
    TableWorld world;
    KtStrechTableWidget* table = world.table;
    world.select(0, 0, 1, 1);
    table->mergeCells();
    world.select(0, 0, 1, 3);
    table->on_setItemMask_slot();
    int shades = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            shades += table->shadeAt(row, column) ? 1 : 0;
    QCOMPARE(shades, 5);  // the block's one and the four plain cells beside it
    table->on_setItemMask_slot();
    int again = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            again += table->shadeAt(row, column) ? 1 : 0;
    // Masking cells that already have a shade must not add more.
    QCOMPARE(again, 5);
    table->on_cancelItemMask_slot();
    QVERIFY(!table->shadeAt(0, 0));
}

// Merge records are keyed by the address of the top-left item and hold its row and column, so both
// parts have to be brought up to date whenever rows or columns move or that item is deleted.
void TestTableProgram::recordsFollowInsertsAndDeletes()
{
    TableWorld world;
    KtStrechTableWidget* table = world.table;
    world.select(1, 1, 2, 2);
    table->mergeCells();
    table->setCurrentCell(0, 0);
    table->on_insertRowTop_slot();
    table->on_insertColLeft_slot();
    QCOMPARE(table->mergeRecords().size(), 1);
    const MergeRecord moved = table->mergeRecords().first();
    // The QRect packs the record as x = column, y = row, width and height = spans. One row above
    // and one column to the left move the block from (1, 1) to (2, 2) with its size unchanged.
    QCOMPARE(QRect(moved.column, moved.row, moved.columnSpan, moved.rowSpan), QRect(2, 2, 2, 2));
    QCOMPARE(table->mergeRecords().firstKey(), reinterpret_cast<quintptr>(table->item(2, 2)));

    // The anchor's row goes: the block shrinks to one row and keeps a record on its new top-left.
    table->setCurrentCell(2, 0);
    table->on_deleteRow_slot();
    QCOMPARE(table->mergeRecords().size(), 1);
    // Row 3 has moved up to row 2, so the item at (2, 2) is a different one from before, and the
    // key has to name the new one.
    QCOMPARE(table->mergeRecords().firstKey(), reinterpret_cast<quintptr>(table->item(2, 2)));
    QCOMPARE(table->mergeRecords().first().rowSpan, 1);
    QCOMPARE(table->mergeRecords().first().columnSpan, 2);
    world.rightClickOn(2, 2);
    table->unmergeCells();
    QVERIFY(table->mergeRecords().isEmpty());
    QCOMPARE(table->columnSpan(2, 2), 1);
    // One row was added and one removed, one column was added: 3 x 5, so this selects the whole
    // grid and runs the masking over it after the record is gone.
    world.select(0, 0, 2, 4);
    table->on_setItemMask_slot();
    QVERIFY(table->shadeAt(0, 0));

    // The last row and column stay.
    KtTables small(1, 1, toolTableWindowOptions());
    small.table()->setCurrentCell(0, 0);
    small.table()->on_deleteRow_slot();
    small.table()->on_deleteColumn_slot();
    QCOMPARE(small.table()->rowCount(), 1);
    QCOMPARE(small.table()->columnCount(), 1);
}

// Deleting the row destroys the cell being edited. The edit has to be closed first, so that no
// pointer to the dead item or its editor is left behind.
void TestTableProgram::deletingTheEditedRowCommitsFirst()
{
    TableWorld world;
    KtStrechTableWidget* table = world.table;
    table->setCurrentCell(1, 1);
    table->on_cellDoubleClick_slot(1, 1);
    qobject_cast<KtFoucsLineEdit*>(table->cellWidget(1, 1))->setText(QStringLiteral("gone"));
    table->on_deleteRow_slot();
    QVERIFY(!table->editItem());
    QVERIFY(!table->lineEditItem());
    QCOMPARE(table->rowCount(), 2);
    // These calls have no checks of their own: they use the edit state and the merge records once
    // more and must get through with no edit open.
    table->finishEditing();
    table->on_textBold_slot();
    world.rightClickOn(0, 0);
    table->unmergeCells();
}

// Every part of the record has to arrive in the cell: text, font, colours, alignment, shade and
// merge.
void TestTableProgram::pasteCarriesTheCell()
{
    TableWorld world(2, 2);
    CellRecord record;
    record.row = 0;
    record.column = 0;
    record.text = QStringLiteral("copied");
    record.font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    record.foreground = Qt::green;
    record.background = Qt::yellow;
    // Qt::AlignHCenter (4) plus Qt::AlignVCenter (128), which is Qt::AlignCenter.
    record.alignment = 132;
    record.maskMode = KtStrechTableWidgetItem::Uncovered;
    // In order the row, the column, the row span and the column span: one row high and two columns
    // wide, which just fits the 2 x 2 table.
    record.merge = MergeRecord{0, 0, 1, 2};
    world.window->pasteCell(record, true);
    QTableWidgetItem* cell = world.table->item(0, 0);
    QCOMPARE(cell->text(), QStringLiteral("copied"));
    QCOMPARE(cell->font().pointSize(), 16);
    QCOMPARE(cell->foreground().color(), QColor(Qt::green));
    QCOMPARE(cell->background().color(), QColor(Qt::yellow));
    QCOMPARE(cell->data(Qt::TextAlignmentRole).toInt(), 132);
    // The target had no shade, so pasting has to create one as well as set its mode.
    QCOMPARE(world.table->shadeAt(0, 0)->maskMode(), int(KtStrechTableWidgetItem::Uncovered));
    QCOMPARE(world.table->columnSpan(0, 0), 2);
    QCOMPARE(world.table->mergeRecords().size(), 1);
}

// Each row spoils one of the two counts and leaves the other valid, so a refusal can be traced to
// that field.
void TestTableProgram::pickerAndCounts_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::newRow("empty") << "" << "4";
    QTest::newRow("zero") << "0" << "4";
    QTest::newRow("negative") << "3" << "-2";
    QTest::newRow("above 60") << "61" << "4";
    QTest::newRow("no number") << "abc" << "4";
}

void TestTableProgram::pickerAndCounts()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    DrawingToolWorld tool;
    KtTableCreateWidget window;
    QStringList messages;
    // Catches the message in a list, so no message box waits for an answer during the test.
    window.showMessage = [&messages](const QString& text, const QString&) { messages.append(text); };
    // Cell indexes start at 0, so clicking item (2, 4) means 3 rows and 5 columns, and the picker
    // selects 3 * 5 = 15 cells.
    window.pickerGrid()->onItemClicked(window.pickerGrid()->item(2, 4));
    QCOMPARE(window.rowsEdit()->text(), QStringLiteral("3"));
    QCOMPARE(window.columnsEdit()->text(), QStringLiteral("5"));
    QCOMPARE(window.pickerGrid()->selectedItems().size(), 15);

    window.rowsEdit()->setText(rows);
    window.columnsEdit()->setText(columns);
    window.insertButton()->click();
    QCOMPARE(messages, QStringList{"Rows Or Cols Unless"});
    // The refused entry is kept for correction, and no table window is created.
    QCOMPARE(window.rowsEdit()->text(), rows);
    QVERIFY(!window.tableWindow());
}

// The picker passes its link to the new table window and then hides. This must not count as the
// program ending, so no quit may be recorded.
void TestTableProgram::insertTableHandsOverTheLink()
{
    DrawingToolWorld tool;
    tool.setProgramName(QStringLiteral("ToolTable"));
    KtTableCreateWidget window;
    window.show();
    QVERIFY(tool.linked());
    // The close mark's band starts at the top edge.
    const int markLeft = window.width() - window.picker().closePixmap().width() - 6;
    // One pixel below the top edge is a hit and 22 pixels below is not, at the same x.
    QVERIFY(window.picker().hitsClose(QPointF(markLeft + 2, 1), window.width()));
    QVERIFY(!window.picker().hitsClose(QPointF(markLeft + 2, 22), window.width()));

    // 60 is the largest count accepted; 61 is refused in pickerAndCounts.
    window.rowsEdit()->setText(QStringLiteral("60"));
    window.columnsEdit()->setText(QStringLiteral("60"));
    window.insertButton()->click();
    QVERIFY(window.tableWindow());
    const std::unique_ptr<KtTables> table(window.tableWindow());
    QCOMPARE(table->table()->rowCount(), 60);
    QCOMPARE(table->table()->columnCount(), 60);
    QVERIFY(!window.hasLink());
    QVERIFY(!window.isVisible());
    QCOMPARE(tool.quits.count(), 0);
}

KT_TEST(TestTableProgram)
#include "TestTableProgram.moc"
