// What needs a real X server: a tool dragged back onto its own button during a real drag, and
// pictures for a person to look at (a 3 x 4 table in its frame with a covered and an uncovered
// shade, the toolbar with its text colour panel open, a fading panel, and the tables tool's
// windows: the size picker, a table window with a merged block, both shades, an open editor and
// the format bar, and a copy of a block).
#include "DrawingToolWorld.h"
#include "KtFadesWidget.h"
#include "KtFoucsLineEdit.h"
#include "KtTableCreateWidget.h"
#include "KtTableLink.h"
#include "KtTables.h"
#include "KtToolsTableWidget.h"
#include "KtStrechTableWidget.h"
#include "KtStrechTableWidgetItem.h"
#include "KtStretchWidget.h"
#include "KtSvgToolButton.h"
#include "KtTableToolbar.h"
#include "KtWidget.h"
#include "TableTestWorld.h"
#include "TextEditorSelectColorPanel.h"

#include "KtTestRegistry.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include "platform/FakeProgramWindows.h"
#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QBoxLayout>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Waits until the screen shows `colour` at the global point, then saves the area.
void shoot(const QRect& area, const QPoint& probe, const QColor& colour, const QString& name)
{
    // Declared outside the macro because the condition is evaluated repeatedly; what remains here
    // is the grab that matched.
    QImage shot;
    // The comma expression grabs afresh on each poll, then compares one pixel. The probe is
    // global, so the area's corner is subtracted: with an area starting at (270, 170), a probe at
    // (400, 250) reads image pixel (130, 80). The probe must lie inside the area. A timeout
    // returns from this helper alone: the test is marked failed and no picture is saved, but the
    // calling test function runs on.
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = Platform::X11ScreenGrab().grab(area).toImage(), QColor(shot.pixel(probe - area.topLeft())) == colour),
        10000);
    Platform::saveScreenshot(shot, name);
}

// A light desk behind the windows.
QWidget* makeDesk()
{
    // Bypassing the window manager keeps it from moving or decorating the desk, so the geometry
    // set below holds. There is no parent: the caller owns the result.
    auto* desk = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    desk->setAutoFillBackground(true);
    QPalette palette = desk->palette();
    palette.setColor(QPalette::Window, QColor(236, 240, 244));
    desk->setPalette(palette);
    desk->setGeometry(0, 0, 1920, 1080);
    return desk;
}

} // namespace

// Qt Test calls initTestCase first, and a skip there skips the other tests too. The tests share
// just the desk and the screen override; each builds and destroys its own windows, so none relies
// on what another left behind.
class TestTableScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dropOnItselfIsRefused();
    void tableInItsFrame();
    void toolbarWithColourPanel();
    void fadingPanel();
    void tableSizePicker();
    void tableWindowAndItsCopy();

private:
    // A member, so it is in place before initTestCase and lasts through the last test. The
    // rectangle is the same as the desk's.
    ToolScreen::Override m_screen{QRect(0, 0, 1920, 1080)};
    // Filled in initTestCase once the platform is known to be xcb; it stays null when the tests
    // are skipped.
    std::unique_ptr<QWidget> m_desk;
};

void TestTableScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server (test_tooltable_screens_xvfb).");
    m_desk.reset(makeDesk());
    m_desk->show();
    // The desk has to be up before the other windows, which then appear above it and not behind
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_desk.get()));
}

// startDrag blocks in a nested event loop, so the checks are queued beforehand with a zero timer.
// Once inside the loop the timer sends the same kind of drag-enter event to the dragged button and
// to a second one, notes both answers, then ends the drag with Escape. The verdicts are checked
// after startDrag returns.
void TestTableScreens::dropOnItselfIsRefused()
{
    QWidget panel(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    panel.setGeometry(100, 100, 200, 100);
    KtSvgToolButton* own = createSvgToolButton(QString(), QStringLiteral("Ruler"), QStringLiteral("ToolRuler"), 54, 54);
    KtSvgToolButton* other = createSvgToolButton(QString(), 54, 54);
    // setParent hides a widget, but children not hidden explicitly appear with their parent. Both
    // buttons therefore get the panel before it is shown, and it also deletes them.
    own->setParent(&panel);
    other->setParent(&panel);
    other->move(100, 0);
    own->setDragEnabled();
    other->setDragEnabled();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The flags start at the values that fail the checks below, so a timer that never ran, or
    // found no drag, cannot pass.
    bool ownAccepted = true;
    bool otherAccepted = false;
    bool sawDrag = false;
    // Runs inside the drag's own event loop, while the drag is the button's.
    QTimer::singleShot(0, own, [&] {
        // The running drag is looked up as a child of the button that started it. Without one,
        // data stays null, no events are sent and sawDrag remains false.
        const QMimeData* data = own->findChild<QDrag*>() ? own->findChild<QDrag*>()->mimeData() : nullptr;
        sawDrag = data != nullptr;
        if (data) {
            QDragEnterEvent onOwn(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(own, &onOwn);
            ownAccepted = onOwn.isAccepted();
            // A second event, because the first one already carries the answer of the own button.
            QDragEnterEvent onOther(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(other, &onOther);
            // Accepting is not enough: a handler may change the drop action, and here it has to
            // remain a move.
            otherAccepted = onOther.isAccepted() && onOther.dropAction() == Qt::MoveAction;
        }
        // Escape cancels the drag and lets startDrag return. It is sent outside the branch above,
        // so the loop is also ended when no drag data was found.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(panel.windowHandle(), &escape);
    });
    // Returns after the drag has ended, so the locals the lambda holds by reference are still
    // alive when it runs.
    own->startDrag();
    QVERIFY(sawDrag);
    QVERIFY(!ownAccepted);
    QVERIFY(otherAccepted);
}

void TestTableScreens::tableInItsFrame()
{
    KtStretchWidget frame(toolScreenRule(), nullptr);
    frame.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, QColor(214, 214, 214));
    frame.setPalette(palette);
    // The frame is the parent and deletes the table and the layout.
    auto* table = new KtStrechTableWidget(3, 4, toolTableEnvironment(), &frame);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(table);
    // Filled row by row, four to a row: word 5, "8", lands at 5 / 4 = 1, 5 % 4 = 1, and word 11,
    // "Tree", at row 2, column 3. Those are the two cells that get shades below, with the same
    // words.
    const QStringList words = {"Animal", "Legs", "Wings", "Home", "Spider", "8", "0", "Web", "Owl", "2", "2", "Tree"};
    for (int i = 0; i < words.size(); ++i)
        table->item(i / 4, i % 4)->setText(words.at(i));
    auto* covered = new KtStrechTableWidgetItem(toolScreenRule(), words.at(5), nullptr);
    auto* uncovered = new KtStrechTableWidgetItem(toolScreenRule(), words.at(11), nullptr);
    // Created without a parent; setCellWidget hands the shades over to the table.
    table->setCellWidget(1, 1, covered);
    table->setCellWidget(2, 3, uncovered);
    uncovered->setMaskMode(KtStrechTableWidgetItem::Uncovered);
    frame.move(300, 200);
    // The 20 is the layout's margin of 10 on both sides. expandedTo takes the larger value per
    // axis: a hint of 300 x 200 and a table minimum of 320 x 150 give 340 x 200.
    frame.resize(frame.minimumSizeHint().expandedTo(QSize(table->minimumWidth() + 20, table->minimumHeight() + 20)));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTRY_VERIFY(covered->isVisible());

    // The covered shade is red all over, but for its disc.
    const QPoint shadeCorner = covered->mapToGlobal(QPoint(2, 2));
    shoot(frame.geometry().adjusted(-30, -30, 30, 30), shadeCorner, Qt::red, QStringLiteral("table_frame.png"));
}

void TestTableScreens::toolbarWithColourPanel()
{
    // Never shown; it is there to delete the toolbar, which shows as a window of its own.
    QWidget owner;
    auto* toolbar = new KtTableToolbar(toolTableEnvironment(), &owner);
    toolbar->move(500, 400);
    toolbar->show();
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    // Bold on, italic and underline off; 0x84 checks the horizontal centre button.
    toolbar->setFormatState(true, false, false, 0x84);
    // The family the cells' "Arial" is drawn with: the font list knows it under that name only.
    toolbar->setFontFamilyAndSize(QFontInfo(QFont(QStringLiteral("Arial"))).family(), 12);
    // The colour panel does not exist until its button is first clicked, so foregroundPanel() must
    // be read after this.
    QTest::mouseClick(toolbar->button(QStringLiteral("foregroundBtn")), Qt::LeftButton);
    TextEditorSelectColorPanel* panel = toolbar->foregroundPanel();
    QVERIFY(panel);
    panel->setSelectedColor(QColor(255, 0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    // The panel hangs below its button, outside the toolbar, so the picture takes the rectangle
    // around both.
    const QRect area = toolbar->frameGeometry().united(panel->frameGeometry()).adjusted(-20, -20, 20, 20);
    // The panel's dark body, between two swatches of its first row.
    const QPoint body = panel->mapToGlobal(QPoint(panel->width() / 2, 8));
    shoot(area, body, QColor(67, 63, 61), QStringLiteral("table_toolbar_colours.png"));
}

void TestTableScreens::fadingPanel()
{
    KtFadesWidget popup;
    popup.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    popup.setTitle(QStringLiteral("Table style"));
    auto* content = new QVBoxLayout(popup.getMainWidget());
    content->setContentsMargins(0, 6, 0, 10);
    content->addLayout(popup.getTitleLayout());
    auto* text = new QLabel(QStringLiteral("Rows and columns follow the grid."));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color:white"));
    content->addWidget(text, 1);
    popup.showNailButton();
    popup.setOriSize(360, 220, 1);
    popup.setOriPos(780, 420);
    popup.show();
    popup.showExpan();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Position is polled until the popup has arrived. The dot and the picture's area are worked
    // out from its position below, so taking them earlier could aim at the wrong place.
    QTRY_COMPARE_WITH_TIMEOUT(popup.pos(), QPoint(780, 420), 10000);

    const QPoint dot = popup.mapToGlobal(popup.pointerDot().center().toPoint());
    shoot(popup.geometry().adjusted(-30, -30, 30, 30), dot, QColor(18, 13, 12), QStringLiteral("table_fading_panel.png"));
}

void TestTableScreens::tableSizePicker()
{
    // Declared before the window so that it is set up first and destroyed last.
    DrawingToolWorld tool;
    tool.setProgramName(QStringLiteral("ToolTable"));
    KtTableCreateWidget window;
    // Picked before the window shows: its first picture holds the block and the counts.
    window.pickerGrid()->onItemClicked(window.pickerGrid()->item(2, 4));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The title strip is black.
    const QPoint strip = window.mapToGlobal(QPoint(window.width() / 2, 10));
    shoot(window.geometry().adjusted(-30, -30, 30, 30), strip, Qt::black, QStringLiteral("table_size_picker.png"));
}

// Builds a 4 x 5 table window with a merged block and two shades, photographs it during editing,
// then copies a block and checks the copy's place, merge and shade before photographing that too.
void TestTableScreens::tableWindowAndItsCopy()
{
    DrawingToolWorld tool;
    Platform::FakeProgramWindows pointer;  // the editor's focus click stays off the real pointer
    TableWindowOptions options = toolTableWindowOptions();
    // Both hooks are taken out; the other options stay as the tool sets them.
    options.attachLink = nullptr;
    options.afterClose = nullptr;
    KtTables window(4, 5, options);
    KtStrechTableWidget* table = window.table();
    // Five words to a row: word 13, "25 h", goes to row 2, column 3 and word 19, "29 y", to row 3,
    // column 4, the cells shaded below. Word 16, "146", is the one edited later.
    const QStringList words = {"Planet", "Moons", "Rings", "Day", "Year", "Earth", "1", "no", "24 h", "1 y",
                               "Mars", "2", "no", "25 h", "2 y", "Saturn", "146", "yes", "11 h", "29 y"};
    for (int i = 0; i < words.size(); ++i)
        table->item(i / 5, i % 5)->setText(words.at(i));
    table->item(0, 0)->setText(QStringLiteral("Solar system"));
    // The range is top, left, bottom, right, so this is a 2 x 2 block. mergeCells works on the
    // selection, which must be made first and is cleared afterwards to keep the highlight out of
    // the picture.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    table->mergeCells();
    table->clearSelection();
    KtStrechTableWidgetItem* covered = table->addShade(2, 3, table->item(2, 3)->text());
    table->addShade(3, 4, table->item(3, 4)->text())->setMaskMode(KtStrechTableWidgetItem::Uncovered);
    window.move(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    table->setCurrentCell(3, 1);
    table->on_cellDoubleClick_slot(3, 1);
    // While a cell is edited its editor is the cell's widget; the cast gives null if something
    // else sits there.
    auto* editor = qobject_cast<KtFoucsLineEdit*>(table->cellWidget(3, 1));
    QVERIFY(editor);
    editor->setText(QStringLiteral("146 known"));
    // The test never shows the toolbar itself: starting the edit has to bring it up.
    QVERIFY(QTest::qWaitForWindowExposed(table->toolbar()));
    QTRY_VERIFY(covered->isVisible());

    const QRect area = window.frameGeometry().united(table->toolbar()->frameGeometry()).adjusted(-30, -30, 30, 30);
    shoot(area, covered->mapToGlobal(QPoint(2, 2)), Qt::red, QStringLiteral("table_window_editing.png"));

    // A block holding the merged one: its copy opens down and right, merge, texts and shades with it.
    table->finishEditing();
    // setRangeSelected adds to what is selected, so the edited cell's row must be dropped first.
    // The new block is rows 0 to 2 and columns 0 to 3: it holds the merge and the covered shade at
    // (2, 3), but not the uncovered one at (3, 4).
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 3), true);
    table->on_copyTable_slot();
    // The slot hands nothing back, so the copy is found as the other KtTables among the top-level
    // widgets.
    KtTables* copy = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<KtTables*>(top); other && other != &window)
            copy = other;
    QVERIFY(copy);
    // Takes ownership at once, so the copy is deleted even when a check below returns early.
    const std::unique_ptr<KtTables> owned(copy);
    QVERIFY(QTest::qWaitForWindowExposed(copy));
    // With the source at (300, 300) the copy stands at (340, 340).
    QCOMPARE(copy->pos(), window.pos() + QPoint(40, 40));
    // The copied block began at (0, 0), so cells keep their indexes: the merge is still at (0, 0)
    // and the shade at (2, 3).
    QCOMPARE(copy->table()->rowSpan(0, 0), 2);
    KtStrechTableWidgetItem* copiedShade = copy->table()->shadeAt(2, 3);
    QVERIFY(copiedShade);
    QTRY_VERIFY(copiedShade->isVisible());
    shoot(copy->frameGeometry().adjusted(-30, -30, 30, 30), copiedShade->mapToGlobal(QPoint(2, 2)), Qt::red,
          QStringLiteral("table_window_copy.png"));
}

KT_TEST(TestTableScreens)
#include "TestTableScreens.moc"
