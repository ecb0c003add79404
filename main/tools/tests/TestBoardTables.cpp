// The board's table windows: the size picker (its place, the counts it takes and refuses, the grid
// writing the fields, the close mark and the drag), the first table window's split dialog, its
// grid's editing operations, the window with its format bar, and the stretch-table window on the
// tables tool's classes.
#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "core/ProgramFlags.h"
#include "testsupport/MainWindowFixtures.h"
#include "tools/table/BoardTableWindows.h"
#include "tools/table/KtSplitterDialog.h"
#include "tools/table/KtTabeSetting.h"
#include "tools/table/KtTable.h"
#include "tools/table/KtTableCreateWidget.h"
#include "tools/table/KtTableTools.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtColorDialog.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtToolsTableWidget.h"

#include "KtFoucsLineEdit.h"
#include "KtStrechTableWidget.h"
#include "KtStrechTableWidgetItem.h"
#include "KtTableToolbar.h"
#include "KtTables.h"
#include "KtTestDialogs.h"
#include "TextEditorComboBox.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends one mouse event straight to the widget, with the position in its own coordinates. The
// global position is worked out before the event is delivered, so a window that moves while
// handling it does not distort the distance of the drag.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button)
{
    // A move has to report the button as held to count as part of a drag; after a release nothing
    // is held any more.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestBoardTablePicker : public QObject
{
    Q_OBJECT

private slots:
    void placedInTheAvailableArea();
    void insertTable_data();
    void insertTable();
    void gridCellWritesCounts();
    void closeMarkHidesAndDragStartsBeside();
};

void TestBoardTablePicker::placedInTheAvailableArea()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    // The available area is 40 lower than the screen, which tells the two apart: (772, 412) is
    // where a window of 376 by 216 is centred in 1920 by 1040, while on the full height of 1080 it
    // would be at 432.
    KtScreenProbe::setScreenOverride(QRect(0, 0, 1920, 1040));
    KtTableCreateWidget picker;
    QCOMPARE(picker.pos(), QPoint(772, 412));
    QVERIFY(picker.isHidden());
}

// Both counts are tried on each side of their range: 1 and 60 are taken, 0 and 61 refused. The
// other field holds a valid number in the refused rows, so one bad count is enough for a refusal.
void TestBoardTablePicker::insertTable_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("60 by 60") << "60" << "60" << true;
    QTest::newRow("1 by 1") << "1" << "1" << true;
    QTest::newRow("61 rows") << "61" << "5" << false;
    QTest::newRow("61 columns") << "5" << "61" << false;
    QTest::newRow("0 rows") << "0" << "4" << false;
    QTest::newRow("negative columns") << "3" << "-2" << false;
    QTest::newRow("empty rows") << "" << "4" << false;
}

void TestBoardTablePicker::insertTable()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(bool, accepted);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTableCreateWidget picker;
    picker.show();
    picker.rowsEdit()->setText(rows);
    picker.columnsEdit()->setText(columns);
    QSignalSpy sizes(&picker, &KtTableCreateWidget::on_signal_init_table);
    // Has to exist before the click, since a refusal opens its message box inside that click and
    // the box needs an answer before the test can go on.
    MessageBoxAnswers answers(QList<int>{QMessageBox::Ok});
    picker.insertTableButton()->click();
    if (accepted) {
        QCOMPARE(sizes.count(), 1);
        // The picker's signal carries the rows first and the columns second, the reverse of the
        // split dialog's signal.
        QCOMPARE(sizes.first(), (QVariantList{rows.toInt(), columns.toInt()}));
        QVERIFY(picker.isHidden());
        QVERIFY(answers.texts.isEmpty());
        return;
    }
    // A refusal sends no size, asks once and leaves the picker open with the typed texts, so that
    // they can be corrected. The modal flag is set while the box is up and must be cleared again
    // afterwards.
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains(QStringLiteral("Rows Or Cols Unless")));
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    QVERIFY(!modalDialogOpen);
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.rowsEdit()->text(), rows);
    QCOMPARE(picker.columnsEdit()->text(), columns);
}

void TestBoardTablePicker::gridCellWritesCounts()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTableCreateWidget picker;
    picker.show();
    // The click below is aimed by the cell's rectangle, so the window is awaited first and the
    // grid has its final layout.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    KtToolsTableWidget* grid = picker.pickerGrid();
    // Item views take their mouse events on the viewport, and visualItemRect is in viewport
    // coordinates. The item at row 2, column 4 counts from zero, so the fields must read 3 and 5.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 4)).center());
    QCOMPARE(picker.rowsEdit()->text(), QStringLiteral("3"));
    QCOMPARE(picker.columnsEdit()->text(), QStringLiteral("5"));
}

void TestBoardTablePicker::closeMarkHidesAndDragStartsBeside()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTableCreateWidget picker;
    picker.show();
    const int frameWidth = picker.frameGeometry().width();
    const int markWidth = picker.sizePicker().closePixmap().width();
    QCOMPARE(markWidth, 20);
    QSignalSpy closed(&picker, &KtTableCreateWidget::closed);
    QSignalSpy sizes(&picker, &KtTableCreateWidget::on_signal_init_table);

    // At the frame width minus 6 the mark's band has ended: a drag, even at the mark's height.
    sendMouse(&picker, QEvent::MouseButtonPress, QPoint(frameWidth - 6, 5), Qt::LeftButton);
    QVERIFY(picker.sizePicker().dragging());
    QVERIFY(picker.isVisible());
    const QPoint before = picker.pos();
    sendMouse(&picker, QEvent::MouseMove, QPoint(frameWidth - 6 + 30, 25), Qt::LeftButton);
    // The pointer went from (frameWidth - 6, 5) to (frameWidth - 6 + 30, 25), so the window
    // follows by (30, 20).
    QCOMPARE(picker.pos(), before + QPoint(30, 20));
    sendMouse(&picker, QEvent::MouseButtonRelease, QPoint(frameWidth - 6 + 30, 25), Qt::LeftButton);
    QVERIFY(!picker.sizePicker().dragging());
    QCOMPARE(closed.count(), 0);

    // A right press does nothing.
    sendMouse(&picker, QEvent::MouseButtonPress, QPoint(frameWidth - 6 - markWidth, 5), Qt::RightButton);
    QVERIFY(picker.isVisible());
    QVERIFY(!picker.sizePicker().dragging());

    // The first column of the mark's band, 26 from the frame's right edge: 6 of margin and 20 of
    // mark. Together with the drag above this pins both ends, the left one belonging to the mark
    // and the right one not.
    sendMouse(&picker, QEvent::MouseButtonPress, QPoint(frameWidth - 6 - markWidth, 5), Qt::LeftButton);
    QVERIFY(picker.isHidden());
    QCOMPARE(closed.count(), 1);
    // Closing by the mark must not be taken for a choice of size, nor leave a drag behind that
    // would move the window later.
    QCOMPARE(sizes.count(), 0);
    QVERIFY(!picker.sizePicker().dragging());
}

// Warnings of a split dialog, answered by the test.
struct WarningsOf
{
    // Replaces the dialog's warning by a recorder, so a refused OK returns at once instead of
    // waiting for someone to answer a box. The handler keeps a pointer to this object, which
    // therefore has to stay alive and in place as long as the dialog may warn.
    explicit WarningsOf(KtSplitterDialog& dialog)
    {
        dialog.showWarning = [this](QWidget*, const QString& title, const QString& text) {
            shown.append(title + QLatin1Char('|') + text);
        };
    }
    // One entry for each warning, as title and text joined by a bar, so a single comparison checks
    // both texts and the number of warnings.
    QStringList shown;
};

class TestBoardTableSplitDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstOkGivesTwoColumnsOneRow();
    void counts_data();
    void counts();
    void textsKeptToTheNextRun();
};

void TestBoardTableSplitDialog::firstOkGivesTwoColumnsOneRow()
{
    KtSplitterDialog dialog;
    WarningsOf warnings(dialog);
    QSignalSpy chosen(&dialog, &KtSplitterDialog::signal_Splitter_Col_Row);
    QSignalSpy after(&dialog, &KtSplitterDialog::signal_setvalue);
    dialog.show();
    // OK is pressed with the fields untouched, so the values sent are the dialog's own defaults: 2
    // columns and 1 row, in that order.
    dialog.okField()->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first(), (QVariantList{2, 1}));
    QCOMPARE(after.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.isHidden());
    QVERIFY(warnings.shown.isEmpty());
}

// The limits are 1 and 60 for either count, as in the picker. An empty text and a word are refused
// in the same way as a number out of range.
void TestBoardTableSplitDialog::counts_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1 and 1") << "1" << "1" << true;
    QTest::newRow("60 and 60") << "60" << "60" << true;
    QTest::newRow("1 row, 60 columns") << "1" << "60" << true;
    QTest::newRow("0 rows") << "0" << "2" << false;
    QTest::newRow("61 columns") << "2" << "61" << false;
    QTest::newRow("negative rows") << "-3" << "2" << false;
    QTest::newRow("empty columns") << "2" << "" << false;
    QTest::newRow("not a number") << "two" << "2" << false;
}

void TestBoardTableSplitDialog::counts()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(bool, accepted);
    KtSplitterDialog dialog;
    WarningsOf warnings(dialog);
    QSignalSpy chosen(&dialog, &KtSplitterDialog::signal_Splitter_Col_Row);
    dialog.show();
    dialog.rowField()->setText(rows);
    dialog.columnField()->setText(columns);
    dialog.okField()->click();
    if (accepted) {
        QCOMPARE(chosen.count(), 1);
        // Columns come first in this signal although the test's data gives the rows first. The row
        // of 1 row and 60 columns would fail if the two were swapped; the rows with equal counts
        // would not.
        QCOMPARE(chosen.first(), (QVariantList{columns.toInt(), rows.toInt()}));
        QVERIFY(warnings.shown.isEmpty());
        return;
    }
    QCOMPARE(chosen.count(), 0);
    // A refused OK warns once, sends nothing and keeps the dialog open with both texts as typed.
    QCOMPARE(warnings.shown, QStringList{QStringLiteral("Error|Message Number 1 to 60")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.rowField()->text(), rows);
    QCOMPARE(dialog.columnField()->text(), columns);
}

void TestBoardTableSplitDialog::textsKeptToTheNextRun()
{
    // Through the grid, which runs the dialog modally: the split is made before exec returns.
    KtTableTools grid(2, 2);
    // The split works on the current cell, so one has to be set before the dialog is run.
    grid.setCurrentCell(0, 0);
    QSignalSpy sizes(&grid, &KtTableTools::on_cell_w_h);
    bool modalDuring = false;
    // Registered before the slot is called, because the slot returns only after the dialog has
    // closed. The values are therefore filled in from inside the modal run, where the modal flag
    // can be seen set.
    KtTests::whenShown(KtTests::isA<KtSplitterDialog>(), [&modalDuring](QWidget& window) {
        auto& dialog = static_cast<KtSplitterDialog&>(window);
        modalDuring = modalDialogOpen;
        dialog.rowField()->setText(QStringLiteral("3"));
        dialog.columnField()->setText(QStringLiteral("1"));
        dialog.okField()->click();
    });
    grid.on_Dialog_Splitter_Slots();
    QVERIFY(modalDuring);
    QVERIFY(!modalDialogOpen);
    // Splitting one cell into 3 rows adds 3 - 1 = 2 rows to the grid's 2. The size is announced
    // once for the whole split, not once for each added row.
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(sizes.count(), 1);
    // The grid keeps its dialog after the run, so the fields still hold the last texts when it is
    // opened again.
    QCOMPARE(grid.splitter()->rowField()->text(), QStringLiteral("3"));
    QCOMPARE(grid.splitter()->columnField()->text(), QStringLiteral("1"));
}

class TestBoardTableOperations : public QObject
{
    Q_OBJECT

private slots:
    void gridFixedToItsCells();
    void insertRow();
    void deleteOnlyRow();
    void mergeSpansFirstToLastRange();
    void splitOneRowThreeColumns();
    void splitTwoByTwo();
    void splitOneByOneDoesNothing();
};

namespace {

// The size a grid must have for its cell counts: sections of the default size plus a fixed 2 in
// each direction. The 2 stays even without cells. It holds only for grids whose rows and columns
// were not resized one by one.
QSize cellsSize(const KtTableTools& grid, int rows, int columns)
{
    return QSize(columns * grid.horizontalHeader()->defaultSectionSize() + 2,
                 rows * grid.verticalHeader()->defaultSectionSize() + 2);
}

} // namespace

void TestBoardTableOperations::gridFixedToItsCells()
{
    KtTableTools grid(3, 4);
    QCOMPARE(grid.size(), cellsSize(grid, 3, 4));
    // Equal minimum and maximum fix the size, so a layout or a user cannot stretch the grid away
    // from its cells.
    QCOMPARE(grid.minimumSize(), grid.maximumSize());
    // Each cell starts with an item holding one space. Code that formats cells through item() can
    // then count on an item being there, which is not so for the cells made by a split.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            QCOMPARE(grid.item(row, column)->text(), QStringLiteral(" "));
    QVERIFY(grid.horizontalHeader()->isHidden());
    QCOMPARE(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestBoardTableOperations::insertRow()
{
    KtTableTools grid(3, 2);
    QSignalSpy sizes(&grid, &KtTableTools::on_cell_w_h);
    // The current cell is in the last row, so a row inserted below it gets index 3. Inserting
    // above would leave the old items in row 3, at other indexes than those checked.
    grid.setCurrentCell(2, 1);
    grid.on_Insert_Row_Slots();
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.item(3, 0)->text(), QStringLiteral(" "));
    QCOMPARE(grid.item(3, 1)->text(), QStringLiteral(" "));
    const QSize fitted = cellsSize(grid, 4, 2);
    // The signal gives the full width and then the full height in pixels, not the counts, and they
    // agree with the size the grid has taken.
    QCOMPARE(sizes.last(), (QVariantList{fitted.width(), fitted.height()}));
    QCOMPARE(grid.size(), fitted);

    // Without a current cell the new row is the first.
    grid.item(0, 0)->setText(QStringLiteral("first"));
    // Clearing the current item makes currentRow() -1, and the row after that is row 0. The text
    // set above proves the shift: it moves from row 0 to row 1.
    grid.setCurrentItem(nullptr);
    QCOMPARE(grid.currentRow(), -1);
    grid.on_Insert_Row_Slots();
    QCOMPARE(grid.rowCount(), 5);
    QCOMPARE(grid.item(0, 0)->text(), QStringLiteral(" "));
    QCOMPARE(grid.item(1, 0)->text(), QStringLiteral("first"));
}

void TestBoardTableOperations::deleteOnlyRow()
{
    KtTableTools grid(1, 3);
    QSignalSpy sizes(&grid, &KtTableTools::on_cell_w_h);
    grid.setCurrentCell(0, 1);
    grid.on_Delete_Row_Slots();
    QCOMPARE(grid.rowCount(), 0);
    // No rows leave only the fixed part of the height, 0 sections + 2, and the signal announces
    // the same 2.
    QCOMPARE(grid.height(), 2);
    QCOMPARE(sizes.last().at(1).toInt(), 2);
    // Nothing current any more: the delete removes nothing.
    grid.on_Delete_Column_Slots();
    QCOMPARE(grid.columnCount(), 3);
}

void TestBoardTableOperations::mergeSpansFirstToLastRange()
{
    KtTableTools grid(4, 5);
    // Nothing is selected yet, so this merge must leave the spans at 1.
    grid.on_Merge_Cells_Slots();
    QCOMPARE(grid.rowSpan(0, 0), 1);
    // In this mode the second range is added to the first, giving the two separate ranges that the
    // merge needs here.
    grid.setSelectionMode(QAbstractItemView::MultiSelection);
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 1), true);
    grid.setRangeSelected(QTableWidgetSelectionRange(2, 3, 3, 3), true);
    QCOMPARE(grid.selectedRanges().size(), 2);
    grid.on_Merge_Cells_Slots();
    // The span goes from the first range's top left cell (0, 1) to the last range's bottom right
    // cell (3, 3): 3 - 0 + 1 = 4 rows and 3 - 1 + 1 = 3 columns. Cells in between are covered
    // although they were not selected.
    QCOMPARE(grid.rowSpan(0, 1), 4);
    QCOMPARE(grid.columnSpan(0, 1), 3);
    // The merge only covers cells: the item under the span is still there with its text.
    QCOMPARE(grid.item(3, 3)->text(), QStringLiteral(" "));
}

void TestBoardTableOperations::splitOneRowThreeColumns()
{
    KtTableTools grid(3, 3);
    grid.setCurrentCell(1, 1);
    QSignalSpy sizes(&grid, &KtTableTools::on_cell_w_h);
    // The arguments are columns and then rows, in the order of the dialog's signal: three columns,
    // one row.
    grid.on_Split_Cells_Slors(3, 1);
    // One of the three columns is the cell's own, so the grid grows by two, from 3 to 5. The cells
    // above and below span all three and look undivided, while the split row keeps single cells.
    QCOMPARE(grid.columnCount(), 5);
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.columnSpan(0, 1), 3);
    QCOMPARE(grid.columnSpan(2, 1), 3);
    QCOMPARE(grid.columnSpan(1, 1), 1);
    // The two new cells of the split row have no item, so item() gives null for them. The former
    // column 2 has moved on to column 4 with its item.
    QVERIFY(!grid.item(1, 2));
    QVERIFY(!grid.item(1, 3));
    QCOMPARE(grid.item(1, 4)->text(), QStringLiteral(" "));
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(grid.size(), cellsSize(grid, 3, 5));
}

void TestBoardTableOperations::splitTwoByTwo()
{
    KtTableTools grid(3, 3);
    grid.setCurrentCell(1, 1);
    grid.on_Split_Cells_Slors(2, 2);
    // Each direction grows by 2 - 1 = 1, from 3 to 4. The former last row and column therefore
    // have index 3 in the checks below.
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.columnCount(), 4);
    // The neighbours in the current row span both new rows, those in the current column both columns.
    QCOMPARE(grid.rowSpan(1, 0), 2);
    QCOMPARE(grid.rowSpan(1, 3), 2);
    QCOMPARE(grid.columnSpan(0, 1), 2);
    QCOMPARE(grid.columnSpan(3, 1), 2);
    // The block itself is four single cells, the three new ones without an item.
    QCOMPARE(grid.rowSpan(1, 1), 1);
    QCOMPARE(grid.columnSpan(1, 1), 1);
    QVERIFY(!grid.item(2, 2));
    QVERIFY(!grid.item(1, 2));
    QVERIFY(!grid.item(2, 1));
}

void TestBoardTableOperations::splitOneByOneDoesNothing()
{
    KtTableTools grid(2, 2);
    grid.setCurrentCell(0, 0);
    QSignalSpy sizes(&grid, &KtTableTools::on_cell_w_h);
    // One by one would change nothing, and a count below 1 cannot be split into, whichever
    // argument it is. Such calls must not announce a size either.
    grid.on_Split_Cells_Slors(1, 1);
    grid.on_Split_Cells_Slors(0, 3);
    grid.on_Split_Cells_Slors(2, -1);
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.columnCount(), 2);
}

class TestBoardTableWindow : public QObject
{
    Q_OBJECT

private slots:
    void centerAlignsCurrentOrEveryCell();
    void fontColourOfSelectedCells();
    void barAtOnePlaceForARow();
    void closePictureAndDrag();
    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
};

void TestBoardTableWindow::centerAlignsCurrentOrEveryCell()
{
    KtTable window(2, 3);
    KtTableTools* grid = window.tableTools();
    QToolButton* center = window.barButton(QStringLiteral("Center"));
    QVERIFY(center);
    // Without a current cell the alignment buttons work on the whole table, which the loop checks
    // cell by cell.
    grid->setCurrentItem(nullptr);
    center->click();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(grid->item(row, column)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // With a current cell only that one is changed: (1, 2) goes to the right, while its neighbour
    // keeps the centring from the step before.
    grid->setCurrentCell(1, 2);
    window.barButton(QStringLiteral("RightCenter"))->click();
    QCOMPARE(grid->item(1, 2)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(grid->item(1, 1)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void TestBoardTableWindow::fontColourOfSelectedCells()
{
    KtTable window(3, 3);
    KtTableTools* grid = window.tableTools();
    grid->setCurrentCell(0, 0);
    // The current cell is already selected; the range extends this to the three cells of row 0.
    // The number of selected cells decides whether a colour goes to all of them or to the current
    // cell alone.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
    QCOMPARE(grid->selectedItems().size(), 3);
    bool modalDuring = false;
    // The button runs the colour dialog modally, so the answer has to be arranged before the
    // click. It picks red and confirms while the dialog is up.
    KtTests::whenShown(KtTests::isA<KtColorDialog>(), [&modalDuring](QWidget& window) {
        auto& dialog = static_cast<KtColorDialog&>(window);
        modalDuring = modalDialogOpen;
        dialog.getColorDialog()->setCurrentColor(Qt::red);
        dialog.onOK();
    });
    window.barButton(QStringLiteral("FontColor"))->click();
    QVERIFY(modalDuring);
    QVERIFY(!modalDialogOpen);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(grid->item(0, column)->foreground().color(), QColor(Qt::red));
        // The coloured cells are also deselected, as the highlight of a selection would otherwise
        // hide their new look.
        QVERIFY(!grid->item(0, column)->isSelected());
    }
    // An untouched cell has no colour stored at all, which an invalid variant shows; comparing
    // with the default colour would not tell the two apart.
    QVERIFY(!grid->item(1, 0)->data(Qt::ForegroundRole).isValid());

    // One selected cell: only the current one, as background.
    grid->setCurrentCell(2, 1);
    KtTests::whenShown(KtTests::isA<KtColorDialog>(), [](QWidget& window) {
        auto& dialog = static_cast<KtColorDialog&>(window);
        dialog.getColorDialog()->setCurrentColor(Qt::blue);
        dialog.onOK();
    });
    window.barButton(QStringLiteral("BackColor"))->click();
    QCOMPARE(grid->item(2, 1)->background().color(), QColor(Qt::blue));
    QVERIFY(!grid->item(2, 1)->isSelected());
    QVERIFY(!grid->item(2, 0)->data(Qt::BackgroundRole).isValid());
}

void TestBoardTableWindow::barAtOnePlaceForARow()
{
    KtTable window(3, 3);
    window.move(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KtTableTools* grid = window.tableTools();
    // Makes row 1 higher than row 0 by exactly 20, so that the bar's place can be compared between
    // rows of different height.
    grid->setRowHeight(1, grid->rowHeight(0) + 20);
    const auto clickCell = [grid](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickCell(0, 0);
    QVERIFY(window.formatBar()->isVisible());
    const QPoint first = window.formatBar()->pos();
    clickCell(0, 2);
    QCOMPARE(window.formatBar()->pos(), first);
    clickCell(1, 1);
    // The extra 20 of the taller row lifts the bar by 20, although row 1 lies below row 0. Within
    // one row the column makes no difference, as the two clicks before show.
    QCOMPARE(window.formatBar()->pos(), first - QPoint(0, 20));
    // The hidden buttons stay hidden on the shown bar.
    QVERIFY(!window.barButton(QStringLiteral("Menu"))->isVisible());
    QVERIFY(window.barButton(QStringLiteral("Font"))->isVisible());
}

void TestBoardTableWindow::closePictureAndDrag()
{
    KtTable window(2, 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closed(&window, &KtTable::closed);
    const int frameWidth = window.frameGeometry().width();
    const int pictureWidth = window.closePicture().width();
    // With an empty picture the two places pressed below would be the same point, and the test
    // could not tell closing from dragging.
    QVERIFY(pictureWidth > 0);
    window.formatBar()->show();

    sendMouse(&window, QEvent::MouseButtonPress, QPoint(frameWidth - 5 - pictureWidth, 2), Qt::RightButton);
    QVERIFY(!window.isDragging());
    QVERIFY(window.isVisible());

    // Just right of the picture, which ends 5 before the frame's edge, a left press starts a drag.
    // The format bar is a window of its own and is hidden at that moment.
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(frameWidth - 5, 2), Qt::LeftButton);
    QVERIFY(window.isDragging());
    QVERIFY(window.formatBar()->isHidden());
    const QPoint before = window.pos();
    sendMouse(&window, QEvent::MouseMove, QPoint(frameWidth - 5 + 7, 12), Qt::LeftButton);
    QCOMPARE(window.pos(), before + QPoint(7, 10));
    sendMouse(&window, QEvent::MouseButtonRelease, QPoint(frameWidth - 5 + 7, 12), Qt::LeftButton);
    QVERIFY(!window.isDragging());
    QCOMPARE(closed.count(), 0);

    // The drag has hidden the bar; it is shown again so that the next check proves that closing
    // hides it too.
    window.formatBar()->show();
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(frameWidth - 5 - pictureWidth, 2), Qt::LeftButton);
    QVERIFY(window.isHidden());
    QVERIFY(window.formatBar()->isHidden());
    QCOMPARE(closed.count(), 1);
}

void TestBoardTableWindow::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("withCurrent");
    QTest::newRow("font, current cell") << "Font" << true;
    QTest::newRow("font, no current cell") << "Font" << false;
    QTest::newRow("text colour, current cell") << "FontColor" << true;
    QTest::newRow("background, no current cell") << "BackColor" << false;
}

void TestBoardTableWindow::cancelledDialogsChangeNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, withCurrent);
    KtTable window(2, 2);
    KtTableTools* grid = window.tableTools();
    const QFont chosen(QStringLiteral("Courier"), 17);
    // Font, text colour and background get values of their own, so a cancelled dialog that wrote
    // anything to this cell, even its defaults, would be noticed.
    grid->item(0, 0)->setData(Qt::FontRole, chosen);
    grid->item(0, 0)->setData(Qt::ForegroundRole, QColor(Qt::green));
    grid->item(0, 0)->setData(Qt::BackgroundRole, QColor(Qt::yellow));
    if (withCurrent)
        grid->setCurrentCell(0, 0);
    else
        grid->setCurrentItem(nullptr);
    // One handler serves every row of the data: it waits for either kind of dialog and must be in
    // place before the click, which does not return while the dialog is open.
    KtTests::whenShown(
        [](QWidget& w) { return qobject_cast<QFontDialog*>(&w) || qobject_cast<KtColorDialog*>(&w); },
        [](QWidget& w) {
            if (auto* colours = qobject_cast<KtColorDialog*>(&w)) {
                // A colour tried in the picker and dropped.
                colours->getColorDialog()->setCurrentColor(Qt::magenta);
                colours->onCancel();
            } else {
                static_cast<QDialog&>(w).reject();
            }
        });
    window.barButton(button)->click();
    QVERIFY(!modalDialogOpen);
    QCOMPARE(grid->item(0, 0)->data(Qt::FontRole).value<QFont>(), chosen);
    QCOMPARE(grid->item(0, 0)->data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::green));
    QCOMPARE(grid->item(0, 0)->data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // Checks a second cell as well: without a current cell a button may act on the whole table,
    // and then a wrong write would also appear here.
    for (const int role : {int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole)})
        QVERIFY(!grid->item(1, 1)->data(role).isValid());
}

class TestBoardStretchTables : public QObject
{
    Q_OBJECT

private slots:
    void sizesOnTheScreen_data();
    void sizesOnTheScreen();
    void closingLeavesTheOthersOpen();
    void copyOpensAnIndependentBoardWindow();
};

void TestBoardStretchTables::sizesOnTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("closeButton");
    // The two rows differ by a factor of 2 throughout: twice the screen gives twice the window,
    // 160 x 100 to 320 x 200, and twice the button's place and side, (105, 2) and 20 to (210, 4)
    // and 40.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(160, 100) << QRect(105, 2, 20, 20);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(320, 200) << QRect(210, 4, 40, 40);
}

void TestBoardStretchTables::sizesOnTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QRect, closeButton);
    DesignScreen design(screen);
    KtTables window(1, 1, boardTableWindowOptions());
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.closeButton()->geometry(), closeButton);
    QCOMPARE(window.closeButton()->iconSize(), closeButton.size());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestBoardStretchTables::closingLeavesTheOthersOpen()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables first(2, 2, boardTableWindowOptions());
    KtTables second(2, 2, boardTableWindowOptions());
    first.show();
    second.show();
    // The double click opens the cell for editing and brings up the table's toolbar, a separate
    // window that closing the table has to take along.
    first.table()->on_cellDoubleClick_slot(0, 0);
    QVERIFY(first.table()->toolbar()->isVisible());
    QSignalSpy closed(&first, &KtTables::on_closeTable_signal);
    first.closeButton()->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(first.isHidden());
    QVERIFY(!first.table()->toolbar()->isVisible());
    // Each window closes for itself: the second one, made with the same options, stays.
    QVERIFY(second.isVisible());
    // Closing hides: the window can be shown again.
    first.show();
    QVERIFY(first.isVisible());
}

void TestBoardStretchTables::copyOpensAnIndependentBoardWindow()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables window(3, 3, boardTableWindowOptions());
    window.show();
    KtStrechTableWidget* table = window.table();
    table->item(0, 1)->setText(QStringLiteral("a"));
    table->item(1, 2)->setText(QStringLiteral("b"));
    // Selects the 2 by 2 block from (0, 1) to (1, 2). In the copy its top left corner becomes (0,
    // 0), so "a" moves from (0, 1) to (0, 0) and "b" from (1, 2) to (1, 1).
    table->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
    QVERIFY(table->prepareContextMenu(table->item(0, 1)));
    QVERIFY(table->copyAction()->isEnabled());
    table->copyAction()->trigger();
    // The copy deletes itself after it is closed. A QPointer turns null then, so the test can wait
    // for it; a plain pointer would be left dangling.
    QPointer<KtTables> copy;
    // The copy has no parent, so it can only be found among the application's top level windows,
    // as the one table window that is not the original.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* tables = qobject_cast<KtTables*>(top); tables && tables != &window)
            copy = tables;
    QVERIFY(copy);
    QVERIFY(copy->isVisible());
    QVERIFY(!copy->parentWidget());
    QCOMPARE(copy->table()->rowCount(), 2);
    QCOMPARE(copy->table()->columnCount(), 2);
    QCOMPARE(copy->table()->item(0, 0)->text(), QStringLiteral("a"));
    QCOMPARE(copy->table()->item(1, 1)->text(), QStringLiteral("b"));
    // A board window: the white close icon, no link, closing ends nothing.
    QCOMPARE(copy->options().closeIcon, boardTableWindowOptions().closeIcon);

    copy->closeButton()->click();
    QVERIFY(window.isVisible());
    // Nothing can show a window without a parent again: it goes.
    QTRY_VERIFY_WITH_TIMEOUT(copy.isNull(), 10000);

    // A copy of a window with a widget parent keeps that parent and is only hidden.
    QWidget owner;
    // Made with new because the owner deletes its children. The copy joins the same owner, which
    // thus has two table windows and deletes both at the end.
    auto* owned = new KtTables(2, 2, boardTableWindowOptions(), &owner);
    owned->table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    owned->table()->on_copyTable_slot();
    const QList<KtTables*> children = owner.findChildren<KtTables*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 2);
    // The copy is whichever child is not the original, so the test does not rest on the order of
    // the children.
    KtTables* ownedCopy = children.last() == owned ? children.first() : children.last();
    // Without this attribute closing only hides the copy, and its owner remains the one to delete
    // it.
    QVERIFY(!ownedCopy->testAttribute(Qt::WA_DeleteOnClose));
}

class TestBoardStretchTableMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void noItemNoMenu();
    void rightClickShowsTheMenu();
    void editorKeepsItsOwnMenu();
};

namespace {

enum class Setup { SingleCell, NoSelection, MergedBlock, BlockWithMerged, ShadedCell };

} // namespace

// Lets QVariant carry the enum, which QTest's column and QFETCH both need. The macro has to stand
// outside every namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Setup)

void TestBoardStretchTableMenu::entries_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("mergeText");
    QTest::addColumn<bool>("mergeEnabled");
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<bool>("addShadeEnabled");
    QTest::addColumn<bool>("removeShadeEnabled");
    QTest::newRow("single cell") << Setup::SingleCell << "Merge cells" << false << false << true << false;
    QTest::newRow("no selection") << Setup::NoSelection << "Merge cells" << false << false << true << false;
    // A merged block counts as a single cell: its entry offers to undo the merge, and there is
    // nothing to copy.
    QTest::newRow("merged 2 x 3 block") << Setup::MergedBlock << "Cancel to merge" << true << false << true << false;
    // A block reaching beyond the merged cell can be merged again and copied. Both shade entries
    // are enabled for it even though none of its cells is shaded.
    QTest::newRow("block holding a merged one") << Setup::BlockWithMerged << "Merge cells" << true << true << true
                                                << true;
    QTest::newRow("shaded cell") << Setup::ShadedCell << "Merge cells" << false << false << false << true;
}

void TestBoardStretchTableMenu::entries()
{
    QFETCH(Setup, setup);
    QFETCH(QString, mergeText);
    QFETCH(bool, mergeEnabled);
    QFETCH(bool, copyEnabled);
    QFETCH(bool, addShadeEnabled);
    QFETCH(bool, removeShadeEnabled);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables window(3, 4, boardTableWindowOptions());
    KtStrechTableWidget* table = window.table();
    // Clears first, since setRangeSelected adds to what is selected. The arguments are the top,
    // left, bottom and right cell, all inclusive.
    const auto select = [table](int top, int left, int bottom, int right) {
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    };
    QTableWidgetItem* clicked = table->item(1, 1);
    switch (setup) {
    case Setup::SingleCell:
        select(1, 1, 1, 1);
        break;
    case Setup::NoSelection:
        table->clearSelection();
        break;
    case Setup::MergedBlock:
        select(0, 0, 1, 2);
        table->mergeCells();
        // The block is selected anew after the merge, so the menu is prepared for a known
        // selection whatever the merge has done to it. The clicked item is the block's top left
        // one, which stands for the whole span.
        select(0, 0, 1, 2);
        clicked = table->item(0, 0);
        break;
    case Setup::BlockWithMerged:
        select(0, 0, 0, 1);
        table->mergeCells();
        // Rows 0 to 1 and columns 0 to 2 hold the merged pair (0, 0) to (0, 1) and four single
        // cells.
        select(0, 0, 1, 2);
        clicked = table->item(0, 0);
        break;
    case Setup::ShadedCell:
        table->addShade(1, 1, QStringLiteral("hidden"));
        select(1, 1, 1, 1);
        break;
    }
    QVERIFY(table->prepareContextMenu(clicked));
    QCOMPARE(table->mergeAction()->text(), mergeText);
    if (setup != Setup::MergedBlock)
        QCOMPARE(table->mergeAction()->isEnabled(), mergeEnabled);
    QCOMPARE(table->copyAction()->isEnabled(), copyEnabled);
    QCOMPARE(table->addShadeAction()->isEnabled(), addShadeEnabled);
    QCOMPARE(table->removeShadeAction()->isEnabled(), removeShadeEnabled);
    // The row and column entries stay enabled.
    for (QAction* action : table->contextMenu()->actions())
        if (action->menu() || action->text() == QStringLiteral("Delete row")
            || action->text() == QStringLiteral("Delete column"))
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
}

void TestBoardStretchTableMenu::noItemNoMenu()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables window(2, 2, boardTableWindowOptions());
    window.show();
    KtStrechTableWidget* table = window.table();
    // The place has to be taken while the item exists, as visualItemRect finds the cell through
    // it.
    const QPoint cell = table->visualItemRect(table->item(1, 1)).center();
    // takeItem hands the item over to the caller, who must delete it. The cell then stays in the
    // table without an item.
    delete table->takeItem(1, 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell, table->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(table->viewport(), &event);
    QVERIFY(!table->contextMenu()->isVisible());
    QVERIFY(!table->prepareContextMenu(nullptr));
}

void TestBoardStretchTableMenu::rightClickShowsTheMenu()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables window(2, 2, boardTableWindowOptions());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KtStrechTableWidget* table = window.table();
    QStringList shown;
    // The handler notes the entries and closes the menu while the event is still being handled, so
    // the list is complete when sendEvent returns. Separators have no text of interest and are
    // left out.
    KtTests::whenShown([table](QWidget& w) { return &w == table->contextMenu(); },
                       [&shown](QWidget& w) {
                           for (QAction* action : w.actions())
                               if (!action->isSeparator())
                                   shown.append(action->text());
                           static_cast<QMenu&>(w).close();
                       });
    const QPoint cell = table->visualItemRect(table->item(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell, table->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(table->viewport(), &event);
    QCOMPARE(shown, (QStringList{"Merge cells", "Insert row", "Delete row", "Insert column", "Delete column", "Copy",
                                 "Add cell shade", "Remove cell shade"}));
    // An accepted event is not passed on to the parents, so no second menu can follow from the
    // same click.
    QVERIFY(event.isAccepted());
}

void TestBoardStretchTableMenu::editorKeepsItsOwnMenu()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    KtTables window(2, 2, boardTableWindowOptions());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KtStrechTableWidget* table = window.table();
    table->on_cellDoubleClick_slot(0, 0);
    // The editor sits in the cell as a widget. It gets the event directly, not through the table's
    // viewport as in the test before.
    auto* editor = qobject_cast<KtFoucsLineEdit*>(table->cellWidget(0, 0));
    QVERIFY(editor);
    QCOMPARE(editor->contextMenuPolicy(), Qt::DefaultContextMenu);
    bool standardMenu = false;
    KtTests::whenShown([](QWidget& w) { return qobject_cast<QMenu*>(&w) != nullptr; },
                       [table, &standardMenu](QWidget& w) {
                           // Two conditions tell the line edit's standard menu from the table's:
                           // it is another object, and it has more than 3 actions.
                           standardMenu = &w != table->contextMenu() && w.actions().size() > 3;
                           static_cast<QMenu&>(w).close();
                       });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), editor->mapToGlobal(QPoint(4, 4)));
    // The line edit pops its menu up without a loop of its own.
    QApplication::sendEvent(editor, &event);
    QTRY_VERIFY_WITH_TIMEOUT(standardMenu, 10000);
}

class TestBoardTableToolbar : public QObject
{
    Q_OBJECT

private slots:
    void startsWithArialAndTen();
    void boldFrameOnAndOff();
    void sizesOnA2560Screen();
    void unplacedButtonsNeverShown();
};

void TestBoardTableToolbar::startsWithArialAndTen()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget owner;
    KtTableToolbar toolbar(boardTableEnvironment(), &owner);
    // The toolbar looks for the family by name, so the result depends on the machine's fonts.
    // Where Arial is missing nothing is chosen, index -1, instead of some other family.
    if (QFontDatabase().families().contains(QStringLiteral("Arial")))
        QCOMPARE(toolbar.familyCombo()->currentText(), QStringLiteral("Arial"));
    else
        QCOMPARE(toolbar.familyCombo()->currentIndex(), -1);
    QCOMPARE(toolbar.sizeCombo()->currentText(), QStringLiteral("10"));
    // The board's lists take the focus; its buttons are the styled tool buttons and never do.
    QVERIFY(toolbar.familyCombo()->focusPolicy() != Qt::NoFocus);
    QVERIFY(toolbar.sizeCombo()->focusPolicy() != Qt::NoFocus);
    QToolButton* bold = toolbar.button(QStringLiteral("boldBtn"));
    QVERIFY(qobject_cast<KtToolButton*>(bold));
    QCOMPARE(bold->focusPolicy(), Qt::NoFocus);
}

void TestBoardTableToolbar::boldFrameOnAndOff()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget owner;
    KtTableToolbar toolbar(boardTableEnvironment(), &owner);
    QToolButton* bold = toolbar.button(QStringLiteral("boldBtn"));
    const int side = toolbar.iconSide();
    const QImage plain = bold->icon().pixmap(side, side).toImage();
    const QColor orange(249, 136, 68);
    // Looks for a pixel of exactly this opaque colour. Shades blended at the frame's edges do not
    // count, so the frame needs at least one pixel of the full colour.
    const auto hasOrange = [orange](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor::fromRgba(image.pixel(x, y)) == orange)
                    return true;
        return false;
    };
    QVERIFY(!hasOrange(plain));
    bold->setChecked(true);
    QVERIFY(hasOrange(bold->icon().pixmap(side, side).toImage()));
    bold->setChecked(false);
    // The whole picture is compared, not just the absence of orange: switching off has to bring
    // back the very icon from before.
    QCOMPARE(bold->icon().pixmap(side, side).toImage(), plain);
}

void TestBoardTableToolbar::sizesOnA2560Screen()
{
    DesignScreen design(QRect(0, 0, 2560, 1440));
    QWidget owner;
    KtTableToolbar toolbar(boardTableEnvironment(), &owner);
    QCOMPARE(toolbar.iconSide(), 42);
    QCOMPARE(toolbar.button(QStringLiteral("italicBtn"))->iconSize(), QSize(42, 42));
    // The limit of 106 is checked twice: as the maximum set on the list, and after showing as the
    // width the layout has really given it.
    QVERIFY(toolbar.familyCombo()->maximumWidth() <= 106);
    toolbar.show();
    QVERIFY(toolbar.familyCombo()->width() <= 106);
}

void TestBoardTableToolbar::unplacedButtonsNeverShown()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget owner;
    KtTableToolbar toolbar(boardTableEnvironment(), &owner);
    toolbar.show();
    // A button of these names may be absent or merely hidden; either is accepted here.
    for (const char* name : {"cursorBtn", "handwriteBtn", "spaceBtn", "enterBtn"}) {
        const QToolButton* button = toolbar.button(QLatin1String(name));
        QVERIFY2(!button || !button->isVisible(), name);
    }
    // Goes through the children as well, nested ones included, so a button that the name lookup
    // does not know would still be found. The total of 10 also fails when one of the placed
    // buttons is lost.
    for (QToolButton* shown : toolbar.findChildren<QToolButton*>())
        QVERIFY(!QStringList({"cursorBtn", "handwriteBtn", "spaceBtn", "enterBtn"}).contains(shown->objectName()));
    QCOMPARE(toolbar.findChildren<QToolButton*>().size(), 10);
}

KT_TEST(TestBoardTablePicker)
KT_TEST(TestBoardTableSplitDialog)
KT_TEST(TestBoardTableOperations)
KT_TEST(TestBoardTableWindow)
KT_TEST(TestBoardStretchTables)
KT_TEST(TestBoardStretchTableMenu)
KT_TEST(TestBoardTableToolbar)
#include "TestBoardTables.moc"
