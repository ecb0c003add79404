// The board's table windows on a real X server: a cell of a stretch-table window typed into after a
// real double click keeps its text when the user presses elsewhere, and a click on the toolbar's
// Bold leaves the typing in the cell's editor (the focus click); and pictures of the size picker,
// the first table window with its format bar, the split dialog and a stretch-table window with its
// toolbar and context menu, for a person to look at.
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "XTestScreen.h"
#include "testsupport/ScreenShots.h"

#include "tools/table/BoardTableWindows.h"
#include "tools/table/KtSplitterDialog.h"
#include "tools/table/KtTabeSetting.h"
#include "tools/table/KtTable.h"
#include "tools/table/KtTableCreateWidget.h"
#include "tools/table/KtTableTools.h"

#include "KtFoucsLineEdit.h"
#include "KtStrechTableWidget.h"
#include "KtTableToolbar.h"
#include "KtTables.h"

#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {

// visualItemRect answers in viewport coordinates, so the centre is mapped through the viewport;
// mapping it through the table would be off by any header or frame. The cell must already hold an
// item.
QPoint cellOnScreen(KtStrechTableWidget* table, int row, int column)
{
    return table->viewport()->mapToGlobal(table->visualItemRect(table->item(row, column)).center());
}

// Mapping the widget's own origin works for a child such as a toolbar button as well as for a
// window. The size leaves out the window manager's frame.
QRect onScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

} // namespace

// Real X input reaches whatever lies at a screen position, so a window is waited for until it is
// exposed before it is clicked. The effect of a click or key arrives later through the event loop,
// which is why the checks after input poll with a timeout instead of comparing at once.
class TestBoardTablesOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void typedTextStaysInTheCell();
    void boldKeepsTheTypingInTheEditor();
    void pictures();
};

void TestBoardTablesOnScreen::typedTextStaysInTheCell()
{
    // QSKIP returns from the slot, so on any other platform no XTestScreen is made and no window
    // opens.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_tables_screens entry runs it.");
    XTestScreen screen;
    QVERIFY(screen.available());
    KtTables window(2, 3, boardTableWindowOptions());
    window.move(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    KtStrechTableWidget* table = window.table();
    screen.doubleClick(cellOnScreen(table, 0, 1));
    // The cell holds a widget only while it is being edited, so the cast succeeding shows that the
    // double click opened the editor.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<KtFoucsLineEdit*>(table->cellWidget(0, 1)), KtTests::kWaitMs);
    auto* editor = qobject_cast<KtFoucsLineEdit*>(table->cellWidget(0, 1));
    // Keys go to whatever has the focus, so typing before the editor has it could lose the first
    // letters.
    QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), KtTests::kWaitMs);
    QVERIFY(screen.type(QStringLiteral("abc")));
    QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("abc"), KtTests::kWaitMs);
    screen.click(cellOnScreen(table, 1, 2));
    // The press on another cell ends the editing and takes the widget out of the cell, so the
    // editor pointer must not be used from here on.
    QTRY_VERIFY_WITH_TIMEOUT(!table->cellWidget(0, 1), KtTests::kWaitMs);
    // Compared without a wait: the text has to be in the item by the time the editor is gone.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("abc"));
}

void TestBoardTablesOnScreen::boldKeepsTheTypingInTheEditor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_tables_screens entry runs it.");
    XTestScreen screen;
    QVERIFY(screen.available());
    KtTables window(2, 3, boardTableWindowOptions());
    window.move(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    KtStrechTableWidget* table = window.table();
    screen.doubleClick(cellOnScreen(table, 1, 0));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<KtFoucsLineEdit*>(table->cellWidget(1, 0)), KtTests::kWaitMs);
    auto* editor = qobject_cast<KtFoucsLineEdit*>(table->cellWidget(1, 0));
    QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), KtTests::kWaitMs);
    QVERIFY(screen.type(QStringLiteral("x")));
    QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("x"), KtTests::kWaitMs);
    KtTableToolbar* toolbar = table->toolbar();
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), KtTests::kWaitMs);
    // Visible is not enough for a real click; the toolbar must also be exposed on the screen, or
    // the press could land on what is behind it.
    QVERIFY(QTest::qWaitForWindowExposed(toolbar, KtTests::kWaitMs));
    QToolButton* bold = toolbar->button(QStringLiteral("boldBtn"));
    screen.click(onScreen(*bold).center());
    // The font belongs to the item, so this shows that the click reached the button and acted on
    // the cell being edited.
    QTRY_VERIFY_WITH_TIMEOUT(table->item(1, 0)->font().bold(), KtTests::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), KtTests::kWaitMs);
    QVERIFY(screen.type(QStringLiteral("y")));
    // "xy" needs the same editor with its cursor still after the "x". A new editor, or one that
    // selected its text on getting the focus back, would show only "y".
    QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("xy"), KtTests::kWaitMs);
}

// The images are not compared with anything; the slot fails only when a window, bar or menu does
// not appear, or an editor does not close.
void TestBoardTablesOnScreen::pictures()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_tables_screens entry takes these pictures.");
    XTestScreen screen;
    QVERIFY(screen.available());
    {
        // The block destroys the picker before the next window opens, so it cannot show up in a
        // later picture. The next two windows are scoped the same way.
        KtTableCreateWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, KtTests::kWaitMs));
        shootScreenArea(onScreen(picker).adjusted(-20, -20, 20, 20), "board_table_picker.png");
    }
    {
        KtTable window(3, 4);
        window.move(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
        KtTableTools* grid = window.tableTools();
        screen.click(grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(1, 1)).center()));
        QTRY_VERIFY_WITH_TIMEOUT(window.formatBar()->isVisible(), KtTests::kWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(window.formatBar(), KtTests::kWaitMs));
        // The united rectangle spans the window and its separate format bar, with any gap between
        // them, plus 20 pixels on each side.
        shootScreenArea(onScreen(window).united(onScreen(*window.formatBar())).adjusted(-20, -20, 20, 20),
                        "board_table_window.png");
    }
    {
        KtSplitterDialog dialog;
        dialog.move(300, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
        shootScreenArea(onScreen(dialog).adjusted(-20, -20, 20, 20), "board_table_split_dialog.png");
    }
    KtTables window(3, 3, boardTableWindowOptions());
    window.move(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    KtStrechTableWidget* table = window.table();
    table->item(0, 0)->setText(QStringLiteral("Name"));
    screen.doubleClick(cellOnScreen(table, 1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(table->toolbar()->isVisible(), KtTests::kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(table->toolbar(), KtTests::kWaitMs));
    // The right and bottom margins are 220 pixels instead of 20 because the same area is used
    // again for the menu picture, which opens from a cell near the lower right.
    const QRect area = onScreen(window).united(onScreen(*table->toolbar())).adjusted(-20, -20, 220, 220);
    shootScreenArea(area, "board_stretch_table_toolbar.png");
    // Pressing another cell closes the editor in (1, 1), so the menu is pictured over a table that
    // is not being edited.
    screen.click(cellOnScreen(table, 2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(!table->cellWidget(1, 1), KtTests::kWaitMs);
    bool shot = false;
    // Registered before the event is sent, because `shot` is checked as soon as sendEvent returns:
    // the menu has to be shown, pictured and closed within that call.
    KtTests::whenShown([table](QWidget& w) { return &w == table->contextMenu(); },
                       [&shot, area](QWidget& w) {
                           shot = QTest::qWaitForWindowExposed(&w, KtTests::kWaitMs);
                           if (shot)
                               shootScreenArea(area.united(onScreen(w)), "board_stretch_table_menu.png");
                           // Closed even when the exposure wait failed, so the menu cannot stay
                           // open and hold up the rest of the slot.
                           static_cast<QMenu&>(w).close();
                       });
    const QPoint cell = table->visualItemRect(table->item(2, 2)).center();
    // The event takes the position twice, in viewport coordinates for finding the cell and in
    // screen coordinates for placing the menu. It is sent through Qt, not as a real right click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell, table->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(table->viewport(), &event);
    QVERIFY2(shot, "The table's menu was never shown on the screen.");
}

KT_TEST(TestBoardTablesOnScreen)
#include "TestBoardTablesOnScreen.moc"
