// Desktop annotation mode on its own board: entering with a pen-tray slot, the pen trays' priority,
// the frame hotkeys, the pen buttons and the Option.ini shortcuts, the guard that drops device
// input, the toolbar's dispatcher, the captures onto the main board, the pencil recolouring and the
// eraser's size before an eraser popup has set one.

#include "DesktopWorld.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtColorButton.h"
#include "deskmode_two/KtDeskModeButton.h"
#include "deskmode_two/KtDeskModeToolBar.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "deskmode_two/KtPenSecondWidget.h"
#include "pen/DrawingStateMgr.h"
#include "service/FileService.h"

#include "canvas/Board.h"
#include "canvas/AddAction.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/Folders.h"

#include <QDomDocument>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Turns six digits into a pen-tray record, one digit for each slot from the left: 2 is a pen in
// hand, 1 a pen in its tray. "121111" therefore has the second pen, the red one, lifted. Slots are
// counted from 0 here but from 1 in currentPenSlot(), where the red pen is 2.
STPENSTATUSC record(const QString& digits)
{
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = digits.mid(slot, 1).toInt();
    return status;
}

} // namespace

// Most expectations are compared as toolbarState() text, which holds the current button's number
// and then the marked tools. A test can so tell "the pen is current" from "the pen is current and
// marked", and "2 " with nothing after the blank is a result of its own.
class TestDesktopMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entering_data();
    void entering();
    void penTrayPriority_data();
    void penTrayPriority();
    void hotkeys_data();
    void hotkeys();
    void penButtons();
    void penButtonColoursSkipWhatIsNoColour();
    void shortcuts();
    void guardDropsDeviceInput_data();
    void guardDropsDeviceInput();
    void dispatcher_data();
    void dispatcher();
    void leavingHandsOverPicturesAndElements();
    void wholeScreenCaptureIsFitted();
    void unsavedCaptureIsNotInserted();
    void pencilRecolouring();
    void eraserBeforeAnySize();
    void mouseModeLeavesOnlyTheToolbar();
};

// The drawing states belong to the DrawingStateMgr singleton and outlive each test's DesktopWorld.
// Qt Test calls init before each data row as well, so no row sees the pen or the eraser that an
// earlier one has set.
void TestDesktopMode::init()
{
    DrawingStateMgr::instance()->normal() = DrawingState();
    DrawingStateMgr::instance()->desktop() = DrawingState();
}

void TestDesktopMode::entering_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("toolbar");
    // A boardMode of -1 means that entering must leave the board's mode as it was, and an invalid
    // pen colour means that the pen is not checked.
    QTest::addColumn<int>("boardMode");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("no pen: mouse mode with the board pen's colour") << 0 << "2 M" << 0 << QColor(Qt::magenta);
    QTest::newRow("red pen lifted") << 2 << "3 P" << 6 << QColor(Qt::red);
    QTest::newRow("the pointer selects nothing") << 6 << "2 " << -1 << QColor();
}

void TestDesktopMode::entering()
{
    QFETCH(int, slot);
    QFETCH(QString, toolbar);
    QFETCH(int, boardMode);
    QFETCH(QColor, pen);
    DesktopWorld w;
    // Slot 0 is to bring the board pen's colour along. Magenta is the colour of no pen in these
    // tests, so finding it in the desktop state shows that it came from the normal state.
    DrawingStateMgr::instance()->normal().pen.setColor(Qt::magenta);
    const int modeBefore = w.board()->getModeType();

    w.enter(slot);

    QCOMPARE(w.toolbarState(), toolbar);
    QCOMPARE(int(w.board()->getModeType()), boardMode < 0 ? modeBefore : boardMode);
    if (pen.isValid())
        QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), pen);
    QCOMPARE(w.desktop->isMouseMode(), slot == 0);
    // An alpha of 1 out of 255 can hardly be seen, yet it keeps the background of the drawing
    // modes different from the fully transparent one of mouse mode.
    QCOMPARE(w.board()->backgroundBrush().color().alpha(), slot == 0 ? 0 : 1);
}

// Each row is a history of tray records, since the result depends on what was in hand before. A
// pen in hand stays current when a second one is lifted. When it goes back, the lowest lifted slot
// takes over: after red, "112211" has green and blue out and gives green (3), while "212111" has
// black and green out and gives black (1).
void TestDesktopMode::penTrayPriority_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("slot");     // currentPenSlot after the last record
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QColor>("pen");

    QTest::newRow("black") << QStringList{"211111"} << 1 << "3 P" << QColor(Qt::black);
    QTest::newRow("red while black is in hand") << QStringList{"211111", "221111"} << 1 << "3 P" << QColor(Qt::black);
    QTest::newRow("black back, red stays") << QStringList{"211111", "221111", "121111"} << 2 << "3 P" << QColor(Qt::red);
    QTest::newRow("red back, green next") << QStringList{"121111", "112211"} << 3 << "3 P" << QColor(Qt::green);
    QTest::newRow("red back, black first") << QStringList{"121111", "212111"} << 1 << "3 P" << QColor(Qt::black);
    QTest::newRow("blue") << QStringList{"111211"} << 4 << "3 P" << QColor(Qt::blue);
    QTest::newRow("eraser") << QStringList{"111121"} << 5 << "4 E" << QColor();
    QTest::newRow("the pointer is ignored") << QStringList{"111112"} << 0 << "3 P" << QColor(0, 0, 200);
    QTest::newRow("all back: the settings' colour") << QStringList{"211111", "111111"} << 0 << "3 P" << QColor(0, 0, 200);
}

void TestDesktopMode::penTrayPriority()
{
    QFETCH(QStringList, records);
    QFETCH(int, slot);
    QFETCH(QString, toolbar);
    QFETCH(QColor, pen);
    // The settings dialog's drawing colour is #0000c8.
    DesktopWorld w;
    // Mouse mode is the common start, so a "3 P" at the end was brought about by the records, also
    // in the row where only the pointer is lifted.
    w.enter(0);

    for (const QString& r : qAsConst(records))
        w.desktop->onFirstPenholder_slot(false, record(r));

    QCOMPARE(w.desktop->currentPenSlot(), slot);
    QCOMPARE(w.toolbarState(), toolbar);
    if (pen.isValid())
        QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), pen);
    // The eraser's tray has to reach the desktop drawing state too, not just the toolbar's marks.
    if (slot == 5) {
        QCOMPARE(DrawingStateMgr::instance()->desktop().currentTool, 9);
        QCOMPARE(DrawingStateMgr::instance()->desktop().eraserType, 1);
    }
}

// Each row sends its numbers in order to one window that starts in mouse mode. Where the result
// could be mistaken for the starting state, another tool is chosen first: 4597 follows the eraser,
// so its "2 M" is a real change. The two rows with 5623 belong together: one stops at the eraser,
// the other goes on with 5622 and gets the pen back.
void TestDesktopMode::hotkeys_data()
{
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<int>("width");  // the desktop pen's width afterwards, 0 unchecked
    QTest::newRow("4102 thin pen") << QList<int>{4102} << "3 P" << 2;
    QTest::newRow("4103 middle pen") << QList<int>{4103} << "3 P" << 5;
    QTest::newRow("4104 thick pen") << QList<int>{4104} << "3 P" << 9;
    QTest::newRow("4107 eraser") << QList<int>{4107} << "4 E" << 0;
    QTest::newRow("4113 pen") << QList<int>{4113} << "3 P" << 0;
    QTest::newRow("4597 mouse") << QList<int>{4107, 4597} << "2 M" << 0;
    QTest::newRow("5623 then 5622: eraser, then the pen again") << QList<int>{4113, 5623, 5622} << "3 P" << 0;
    QTest::newRow("5623 alone") << QList<int>{4113, 5623} << "4 E" << 0;
    QTest::newRow("other numbers") << QList<int>{4099, 1234} << "2 M" << 0;
}

void TestDesktopMode::hotkeys()
{
    QFETCH(QList<int>, functions);
    QFETCH(QString, toolbar);
    QFETCH(int, width);
    DesktopWorld w;
    w.enter(0);
    for (int function : functions)
        w.desktop->onSecondPenholder_slot(function);
    QCOMPARE(w.toolbarState(), toolbar);
    if (width)
        QCOMPARE(DrawingStateMgr::instance()->desktop().pen.width(), width);
}

void TestDesktopMode::penButtons()
{
    DesktopWorld w;
    w.enter(0);
    QStringList colours;
    // Without a colour list in Option.ini there are four colours to go through, so the fifth press
    // shows the step from the last one back to red.
    for (int i = 0; i < 5; ++i) {
        w.desktop->processTavroSignals(5618);  // SwitchcolorA
        colours << DrawingStateMgr::instance()->desktop().pen.color().name();
    }
    QCOMPARE(colours, (QStringList{"#ff0000", "#00ff00", "#0000ff", "#000000", "#ff0000"}));
    QCOMPARE(w.toolbarState(), QStringLiteral("3 P"));
    // The last press above gave red, so the next one would give green. Getting red again shows
    // that the change of configuration starts the list from its beginning.
    w.desktop->onChangeTavroConfig();
    w.desktop->processTavroSignals(5618);
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), QColor(Qt::red));

    // Highlighter does nothing on the desktop; the others reach the toolbar.
    const QList<std::pair<int, QString>> presses = {
        {5609, "2 M"}, {5599, "2 M"}, {5598, "3 P"}, {5602, "4 E"}, {9999, "4 E"}};
    // The presses follow each other on the same window, so a number that does nothing has to show
    // the result of the one before: 9999 still finds the "4 E" that 5602 left.
    for (const auto& [number, toolbar] : presses) {
        w.desktop->processTavroSignals(number);
        QCOMPARE(w.toolbarState(), toolbar);
    }
    QSignalSpy left(w.desktop.get(), &KtDesktopMode_Two::on_board_signal);
    w.desktop->processTavroSignals(5612);  // Desktop
    QCOMPARE(left.size(), 1);
}

// The list splits at the plus signs into green, a word that is no colour, an empty part and blue.
// Only green and blue count, so three presses give green, blue and green again. If the other two
// parts took up a turn, the third press would not be back at green.
void TestDesktopMode::penButtonColoursSkipWhatIsNoColour()
{
    DesktopWorld w("[TavroAFunction]\nPenColor=#00FF00+nocolour++#0000FF\n");
    w.enter(0);
    w.desktop->processTavroSignals(5618);
    w.desktop->processTavroSignals(5618);
    w.desktop->processTavroSignals(5618);
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), QColor(Qt::green));
}

void TestDesktopMode::shortcuts()
{
    DesktopWorld w("[Shortcut]\nBlackPen=Ctrl+F9\n");
    // The order of this list matters: the checks below pick the keys by index. Index 4 holds
    // Ctrl+F9, the one key set in Option.ini; the other ten have their defaults.
    const QList<QShortcut*> keys = w.desktop->shortcuts();
    QCOMPARE(keys.size(), 11);
    QStringList texts;
    for (QShortcut* key : keys) {
        texts << key->key().toString();
        QCOMPARE(key->context(), Qt::WindowShortcut);
    }
    QCOMPARE(texts, (QStringList{"Alt+A", "PgUp", "PgDown", "Alt+B", "Ctrl+F9", "Alt+H", "Alt+E", "Alt+C", "Alt+O",
                                 "Alt+F", "Alt+N"}));
    w.enter(0);
    // Emitting activated() runs what is connected to the shortcut without a key press, so the test
    // does not depend on the window having the keyboard focus.
    emit keys[5]->activated();  // RedPen
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), QColor(Qt::red));
    QCOMPARE(w.toolbarState(), QStringLiteral("3 P"));
    emit keys[9]->activated();  // Eraser
    QCOMPARE(w.toolbarState(), QStringLiteral("4 E"));
    emit keys[1]->activated();  // PgUp: held, nothing else
    QCOMPARE(w.toolbarState(), QStringLiteral("4 E"));
    // Undo acts on the desktop board.
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(10, 10, 50, 50)}, Qt::black, 3);
    w.board()->currentSlide()->add(ink, false);
    // The action is pushed by hand so that the undo key has something to take back.
    w.board()->undoManager()->push(new AddAction(w.board()->currentSlide(), ink));
    emit keys[8]->activated();
    QVERIFY(!w.board()->currentSlide()->elements().contains(ink));
    QSignalSpy left(w.desktop.get(), &KtDesktopMode_Two::on_board_signal);
    emit keys[10]->activated();  // DesktopMode
    QCOMPARE(left.size(), 1);
}

// Each row names one state in which input from devices has to be dropped. The test function turns
// the name into that state after desktop mode has been entered.
void TestDesktopMode::guardDropsDeviceInput_data()
{
    QTest::addColumn<QString>("condition");
    QTest::newRow("stroke not yet an element") << "touching";
    QTest::newRow("capture or modal dialog") << "modal";
    QTest::newRow("hidden") << "hidden";
}

void TestDesktopMode::guardDropsDeviceInput()
{
    QFETCH(QString, condition);
    DesktopWorld w;
    w.enter(0);
    if (condition == "touching")
        w.board()->boardState()->m_bTouchingBoard = true;
    else if (condition == "modal")
        modalDialogOpen = true;
    else
        w.desktop->hide();

    // One input from each source: a lifted black pen, an eraser hotkey and an eraser pen button.
    // Let through, the first would show "3 P" and the others "4 E", so "2 M" means that all three
    // were dropped. When the window is hidden the pen button does get through, and the slot that
    // is still 0 shows that the tray record did not.
    w.desktop->onFirstPenholder_slot(false, record("211111"));
    w.desktop->onSecondPenholder_slot(4107);
    w.desktop->processTavroSignals(5602);

    // Pen buttons reach a hidden window only through the main window, which checks it is hidden.
    const QString after = condition == "hidden" ? "4 E" : "2 M";
    QCOMPARE(w.toolbarState(), after);
    QCOMPARE(w.desktop->currentPenSlot(), 0);
    // The flag is taken back before the world is destroyed; modalDialogOpen is cleared by
    // DesktopWorld's destructor.
    w.board()->boardState()->m_bTouchingBoard = false;
}

// Numbers go to the toolbar in order, and the last state is compared. Mouse comes after the pen so
// that it has a tool to replace. Clear (5) is an action and no tool: button 3 stays current and
// marked. 0 and the unknown 42 end alike, in mouse mode with all three tools marked.
void TestDesktopMode::dispatcher_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<int>("boardMode");
    QTest::addColumn<bool>("mouseMode");
    QTest::newRow("pen") << QList<int>{3} << "3 P" << 6 << false;
    QTest::newRow("eraser") << QList<int>{4} << "4 E" << 4 << false;
    QTest::newRow("mouse") << QList<int>{3, 2} << "2 M" << 0 << true;
    QTest::newRow("clear keeps the tool") << QList<int>{3, 5} << "3 P" << 6 << false;
    QTest::newRow("all three marked") << QList<int>{0} << "2 MPE" << 0 << true;
    QTest::newRow("an unknown number marks the three") << QList<int>{42} << "2 MPE" << 0 << true;
}

void TestDesktopMode::dispatcher()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, toolbar);
    QFETCH(int, boardMode);
    QFETCH(bool, mouseMode);
    DesktopWorld w;
    w.enter(0);
    // The stroke gives the clear button something to remove: afterwards the page has to be empty
    // exactly in the row that contains 5, and no other button may touch the drawing.
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(10, 10, 50, 50)}, Qt::black, 3);
    w.board()->currentSlide()->add(ink, false);

    for (int number : numbers)
        w.bar()->selectButton(true, number);

    QCOMPARE(w.toolbarState(), toolbar);
    QCOMPARE(int(w.board()->getModeType()), boardMode);
    QCOMPARE(w.desktop->isMouseMode(), mouseMode);
    QCOMPARE(w.board()->currentSlide()->elements().isEmpty(), numbers.contains(5));
}

// The signal carries two pictures and the list of drawn elements. Nothing is drawn here, so the
// list has to be empty while both pictures must still be there. The count of screen requests
// covers everything since the world was built, entering included.
void TestDesktopMode::leavingHandsOverPicturesAndElements()
{
    DesktopWorld w;
    w.enter(2);
    QSignalSpy left(w.desktop.get(), &KtDesktopMode_Two::on_board_signal);
    w.bar()->selectButton(true, KtDeskModeToolBar::Back);
    QCOMPARE(left.size(), 1);
    QVERIFY(!w.desktop->isVisible());
    QVERIFY(!left[0][0].value<QPixmap>().isNull());
    QVERIFY(!left[0][1].value<QPixmap>().isNull());
    QCOMPARE(left[0][2].value<QList<IElement*>>(), QList<IElement*>());
    QCOMPARE(w.screen.requests.size(), 2);
}

// The capture goes on after selectButton returns: modalDialogOpen is set at once and falls when
// the picture is in place, so the page is read only after that. For the size, height is the
// tighter limit: 880 / 1080 is about 0.815, less than 1720 / 1920, and 1920 times that gives 1564.
void TestDesktopMode::wholeScreenCaptureIsFitted()
{
    DesktopWorld w;
    w.enter(0);
    Slide* page = w.world.window->getBoard()->currentSlide();
    w.bar()->selectButton(true, KtDeskModeToolBar::WholeScreenCapture);
    QVERIFY(modalDialogOpen);
    QTRY_VERIFY(!modalDialogOpen);
    QList<PictureElemnt*> pictures;
    for (IElement* e : page->elements())
        if (auto* p = dynamic_cast<PictureElemnt*>(e))
            pictures.append(p);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0]->pos(), QPointF(100, 30));
    // 1920 x 1080 kept in proportion within 1720 x 880.
    QCOMPARE(pictures[0]->pixmap().size(), QSize(1564, 880));
}

// The screen is taken away only after entering, which may need a picture of its own. ignoreMessage
// does more than hide the warning: the test fails if the warning does not come. The page must keep
// its number of elements, and the capture must still clear modalDialogOpen.
void TestDesktopMode::unsavedCaptureIsNotInserted()
{
    DesktopWorld w;
    w.enter(0);
    Slide* page = w.world.window->getBoard()->currentSlide();
    const int before = page->elements().size();
    // No picture to save: a system without a screen.
    w.screen.available = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
    w.bar()->selectButton(true, KtDeskModeToolBar::WholeScreenCapture);
    QTRY_VERIFY(!modalDialogOpen);
    QCOMPARE(page->elements().size(), before);
}

void TestDesktopMode::pencilRecolouring()
{
    DesktopWorld w;
    const QString path = QStringLiteral(":/svg/images/svg/desktop_two/Pen.svg");
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QDomDocument before;
    QVERIFY(before.setContent(&source));

    const QString written = w.bar()->penPopup()->getPencilXmlData(path, Qt::red);

    QVERIFY(!written.isEmpty());
    // In this user's own data folder, not in the temporary folder that all users share.
    QVERIFY(written.startsWith(Platform::dataLocation() + "/"));
    // The mask leaves just the read and write rights of the group and of others on the folder that
    // holds the file; none of them may be set.
    QCOMPARE(QFileInfo(QFileInfo(written).path()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFileDevice::Permissions());
    QFile result(written);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QDomDocument after;
    QVERIFY(after.setContent(&result));
    const QDomNodeList old = before.elementsByTagName("polygon");
    const QDomNodeList now = after.elementsByTagName("polygon");
    // Equal counts let the loop below pair old and new polygons by index.
    QCOMPARE(now.size(), old.size());
    // Collects only the polygons whose fill differs. Exactly two may appear, the body and the tip,
    // so a recoloured shadow would show up as a third entry.
    QStringList changed;
    for (int i = 0; i < now.size(); ++i)
        if (now.at(i).toElement().attribute("fill") != old.at(i).toElement().attribute("fill"))
            changed << old.at(i).toElement().attribute("fill") + "->" + now.at(i).toElement().attribute("fill");
    QCOMPARE(changed, (QStringList{"#000000->#ff0000", "#000000->#ff0000"}));

    // The swatches: red selects red only, blue none.
    KtPenSecondWidget* popup = w.bar()->penPopup();
    popup->setCurrentColor(Qt::red);
    QStringList marked;
    for (KtColorButton* b : popup->colorButtons())
        marked << (b->isSelected() ? b->color().name() : QString());
    QCOMPARE(marked, (QStringList{"", "#ff0000", ""}));
    popup->setCurrentColor(Qt::blue);
    for (KtColorButton* b : popup->colorButtons())
        QVERIFY(!b->isSelected());
}

// A size of -1 stands for one that was never set. It is written after entering, right before the
// button is pressed, and the board must then get the default square instead of a negative size.
void TestDesktopMode::eraserBeforeAnySize()
{
    DesktopWorld w;
    w.enter(0);
    // No eraser popup has set a size yet.
    DrawingStateMgr::instance()->desktop().eraserWidth = DrawingStateMgr::instance()->desktop().eraserHeight = -1;
    w.bar()->selectButton(true, KtDeskModeToolBar::Eraser);
    QCOMPARE(w.board()->getModeType(), Q_CANVAS_ENUM::Mode_PixelEraser);
    QCOMPARE(w.board()->boardState()->pointEraserSize(), QSizeF(kDefaultPixelEraserSize, kDefaultPixelEraserSize));
}

// In mouse mode the window takes input only where the toolbar and its open popup are. The test
// compares that region after each step that changes their geometry, then checks that choosing the
// pen removes it.
void TestDesktopMode::mouseModeLeavesOnlyTheToolbar()
{
    DesktopWorld w;
    w.enter(0);
    QWindow* window = w.desktop->windowHandle();
    QVERIFY(window);
    // Reads the fake's map anew on each call, so every comparison sees the latest region.
    const auto region = [&] { return w.inputRegion->regions.value(window); };
    QCOMPARE(region(), QRegion(w.bar()->geometry()));

    // The region follows the toolbar as it slides out, is dragged and opens a popup.
    w.bar()->setExpanded(true);
    // Makes sure that the toolbar really slid out; otherwise the comparison after it could pass
    // with the old, small geometry.
    QVERIFY(w.bar()->width() > w.bar()->button(KtDeskModeToolBar::Logo)->width() * 2);
    QCOMPARE(region(), QRegion(w.bar()->geometry()));
    w.bar()->move(w.bar()->pos() + QPoint(0, 100));
    QCOMPARE(region(), QRegion(w.bar()->geometry()));
    w.bar()->showPopup(true, KtDeskModeToolBar::CapturePopup);
    QWidget* popup = w.bar()->capturePopup();
    // The region is in the desktop window's coordinates, so the popup's corner is taken there by
    // way of the screen.
    const QRect popupArea(w.desktop->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size());
    QCOMPARE(region(), QRegion(w.bar()->geometry()) + popupArea);
    w.bar()->showPopup(false, KtDeskModeToolBar::BothPopups);
    QCOMPARE(region(), QRegion(w.bar()->geometry()));

    // A drawing tool takes the whole window back.
    w.bar()->selectButton(true, KtDeskModeToolBar::Pen);
    QVERIFY(!w.desktop->isMouseMode());
    // Asks for the entry itself, because value() would return an empty region for a window without
    // one, and no region is not the same as an empty one.
    QVERIFY(!w.inputRegion->regions.contains(window));
    // Moving the toolbar updates the region in mouse mode; with the pen chosen the same move must
    // not bring it back.
    w.bar()->move(w.bar()->pos() + QPoint(0, 50));
    QVERIFY(!w.inputRegion->regions.contains(window));
}

// The include after it supplies the meta-object code that a Q_OBJECT class defined in a source
// file needs.
KT_TEST(TestDesktopMode)
#include "TestDesktopMode.moc"
