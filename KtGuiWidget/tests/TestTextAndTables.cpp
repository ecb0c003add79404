// The text, tree and pen-preview widgets and the table-size picker.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"
#include "ScreenGuard.h"

#include "KtGuiWidget/KtShowPaintWidget.h"
#include "KtGuiWidget/KtTextEdit.h"
#include "KtGuiWidget/KtTextLineWiget.h"
#include "KtGuiWidget/KtToolsTableWidget.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The entries of the next context menu of `edit`, by caption, with their enabled states.
QMap<QString, bool> contextMenuOf(KtTextEdit& edit)
{
    // The lambda below fills this map through a reference, so it has to run before the function
    // returns. That holds when the edit opens its menu modally: sendEvent() then stays inside the
    // menu's event loop, and the timer fires there.
    QMap<QString, bool> entries;
    QTimer::singleShot(0, [&entries] {
        // Polls, because the timer may fire before the popup is up. A timeout returns from the
        // lambda only, which leaves the map empty.
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Keys drop the mnemonic mark and the shortcut after the tab, so "&Copy\tCtrl+C" is stored
        // as "Copy". text() returns a copy, so the action keeps its caption.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries.insert(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0), action->isEnabled());
        }
        // Closing the menu ends its event loop and lets the sendEvent() below return.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit.viewport(), &event);
    return entries;
}

// Counts the mouse events that reach it from its children.
class MouseCounter : public QWidget
{
public:
    // Event types in order of arrival. Qt passes a mouse event on to the parent only when the
    // child ignores it, so an entry here means that the tree let the event go.
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent*) override { seen << QEvent::MouseButtonPress; }
    void mouseReleaseEvent(QMouseEvent*) override { seen << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent*) override { seen << QEvent::MouseButtonDblClick; }
    void mouseMoveEvent(QMouseEvent*) override { seen << QEvent::MouseMove; }
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test it is named after. Q_OBJECT in a .cpp file is why the .moc file is included at the
// end.
class TestTextAndTables : public QObject
{
    Q_OBJECT

private slots:
    void textEditMenuKeepsAddedActionsAndCurrentStates();
    void treeLetsMouseEventsReachItsParent();
    void textLineAndPenPreviewPaint();
    void pickerReportsTheBlock_data();
    void pickerReportsTheBlock();
    void pickerSize_data();
    void pickerSize();
};

void TestTextAndTables::textEditMenuKeepsAddedActionsAndCurrentStates()
{
    KtTextEdit edit(QStringLiteral("Fractions"));
    QAction extra(QStringLiteral("Insert Formula"));
    edit.addMenuItem(&extra);
    edit.resize(200, 100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit, KtTests::kWaitMs));

    // The menu is opened twice to show that an added action survives the closing of the first menu
    // and that the states are worked out anew for the second.
    QMap<QString, bool> first = contextMenuOf(edit);
    QVERIFY(first.contains(QStringLiteral("Insert Formula")));
    // The default is the opposite of the expected value, here and in the second check, so a
    // missing "Copy" entry fails too.
    QCOMPARE(first.value(QStringLiteral("Copy"), true), false);  // nothing selected yet
    edit.selectAll();
    QMap<QString, bool> second = contextMenuOf(edit);
    QCOMPARE(second.value(QStringLiteral("Copy")), true);          // what the edit can do now
    QVERIFY(second.contains(QStringLiteral("Insert Formula")));
    QCOMPARE(extra.parent(), nullptr);  // the action keeps its owner
    {
        // This action dies at the end of the block while the edit lives on, so the edit must drop
        // it from later menus.
        QAction gone(QStringLiteral("Gone"));
        edit.addMenuItem(&gone);
    }
    QVERIFY(!contextMenuOf(edit).contains(QStringLiteral("Gone")));
}

void TestTextAndTables::treeLetsMouseEventsReachItsParent()
{
    MouseCounter panel;
    auto* tree = new KtTreeWidget(&panel);
    (new QVBoxLayout(&panel))->addWidget(tree);
    panel.resize(200, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, KtTests::kWaitMs));
    QWidget* area = tree->viewport();
    const QPoint empty(100, 150);  // no item there
    // The events go to the viewport, as real ones do, and have to pass through the tree before
    // they reach the panel.
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, empty);
    dragTo(area, empty + QPoint(5, 5));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, empty + QPoint(5, 5));
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, empty);
    // Only the presence of each type is checked, not the order or the count.
    QVERIFY(panel.seen.contains(QEvent::MouseButtonPress));
    QVERIFY(panel.seen.contains(QEvent::MouseMove));
    QVERIFY(panel.seen.contains(QEvent::MouseButtonRelease));
    QVERIFY(panel.seen.contains(QEvent::MouseButtonDblClick));
}

void TestTextAndTables::textLineAndPenPreviewPaint()
{
    // With an empty text no glyph can cover the sampled pixels.
    KtTextLineWiget line{QString()};
    QCOMPARE(line.minimumHeight(), 30);
    line.setColor(Qt::black, Qt::yellow);
    line.resize(100, 30);
    const QImage strip = renderWidget(&line);
    QCOMPARE(strip.pixelColor(50, 10), QColor(Qt::yellow));
    bool dotted = false;  // grey dots along the bottom edge
    // Dots leave gaps, so one grey pixel among the first 20 of the bottom row, y = 29 in a height
    // of 30, is enough.
    for (int x = 0; x < 20; ++x)
        dotted = dotted || strip.pixelColor(x, 29) == QColor(Qt::gray);
    QVERIFY(dotted);

    KtShowPaintWidget pen(QPen(Qt::red, 20));
    pen.resize(60, 60);
    const QColor dot = renderWidget(&pen).pixelColor(30, 30);
    // Limits instead of an exact red leave room for the gloss drawn on the dot.
    QVERIFY(dot.red() > 200 && dot.green() < 40);
    // A dot 20 wide around (30, 30) reaches up to about y = 20, so y = 8 shows the disc alone and
    // must not change with the pen width.
    const QColor disc = renderWidget(&pen).pixelColor(30, 8);
    pen.ChangeWidth(0);  // no dot at all
    QCOMPARE(renderWidget(&pen).pixelColor(30, 8), disc);
    QVERIFY(renderWidget(&pen).pixelColor(30, 30).green() > 150);  // the disc shows through
    pen.ChangeWidth(20);
    pen.ChangeColorAlph(0);  // only the gloss stays on the dot
    const QColor glossOnly = renderWidget(&pen).pixelColor(30, 30);
    QVERIFY(glossOnly.green() > 150);
}

void TestTextAndTables::pickerReportsTheBlock_data()
{
    // Both numbers count from 1, so 6 and 10 are the last cell of the 6 x 10 picker.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row 3, column 4") << 3 << 4;
    QTest::newRow("top-left cell") << 1 << 1;
    QTest::newRow("bottom-right cell") << 6 << 10;
}

void TestTextAndTables::pickerReportsTheBlock()
{
    QFETCH(int, row);
    QFETCH(int, column);
    // The picker takes its size from the screen when it is built, so the guard must come first.
    ScreenGuard guard(QRect(0, 0, 1920, 1080));
    KtToolsTableWidget picker(6, 10);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker, KtTests::kWaitMs));
    QSignalSpy picked(&picker, &KtToolsTableWidget::signal_selectTable);
    // Items count from 0: row 3, column 4 is item(2, 3).
    const QRect cell = picker.visualItemRect(picker.item(row - 1, column - 1));
    QTest::mouseClick(picker.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(!picked.isEmpty());
    // Signals may also come on the way to the final block, so the last one counts.
    QCOMPARE(picked.last().at(0).toInt(), row);
    QCOMPARE(picked.last().at(1).toInt(), column);
    // For row 3, column 4 the 12 cells with i below 3 and j below 4 are selected and the other 48
    // are not.
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 10; ++j)
            QCOMPARE(picker.item(i, j)->isSelected(), i < row && j < column);
    }
    // Cells are not edited by a double click or by typing.
    QTest::mouseDClick(picker.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(&picker, Qt::Key_A);
    QVERIFY(!picker.isPersistentEditorOpen(picker.item(row - 1, column - 1)));
    // An open cell editor would hold the focus. No focus at all is accepted, as the window may not
    // be active.
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == &picker);
    QCOMPARE(picker.item(row - 1, column - 1)->text(), QString());
}

void TestTextAndTables::pickerSize_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("cell");
    // Twice the screen in both directions doubles the picker and its cells: 322 x 134 becomes 644
    // x 268, and 32 x 22 becomes 64 x 44.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(322, 134) << QSize(32, 22);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(644, 268) << QSize(64, 44);
}

void TestTextAndTables::pickerSize()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QSize, cell);
    ScreenGuard guard(screen);
    KtToolsTableWidget picker(5, 8);
    // Equal minimum and maximum sizes mean that the picker cannot be resized.
    QCOMPARE(picker.minimumSize(), size);
    QCOMPARE(picker.maximumSize(), size);
    QCOMPARE(picker.horizontalHeader()->defaultSectionSize(), cell.width());
    QCOMPARE(picker.verticalHeader()->defaultSectionSize(), cell.height());
    QVERIFY(picker.horizontalHeader()->isHidden());
    QCOMPARE(picker.parent(), nullptr);
}

KT_TEST(TestTextAndTables)
#include "TestTextAndTables.moc"
