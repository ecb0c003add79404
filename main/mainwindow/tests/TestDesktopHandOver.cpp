// The hand-over from desktop mode: the window comes back to the front with the pen in use, asks
// where the annotations go and copies them onto the page (only those still on desktop mode's
// board, each with its own undo step, mapped to the page's background rectangle); the ink canvas
// under the panels; the board's touch handling and focus back; the toolbar following the mode.
#include "testsupport/MainWindowFixtures.h"

#include "mainwindow/DesktopCopyMapping.h"
#include "pen/DrawingStateMgr.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"

#include "platform/FakeWindowStacking.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Desktop mode with the pen the teacher holds given by the test, and one page on its board.
class LiftingDesktopMode : public KtDesktopMode_Two
{
public:
    // The page goes to the board, and this class keeps just a plain pointer to it for draw() and
    // for the tests that ask which scene an element is in. It does not delete the page itself.
    explicit LiftingDesktopMode(IApplication* app)
        : KtDesktopMode_Two(app)
        , page(new Slide)
    {
        board()->insert(page, true);
    }
    // Tells the hand-over which pen is held. With 0 the window takes over the desktop pen; with
    // another value it passes a record to the tray handler instead.
    int currentPenSlot() const override { return lifted; }

    // An element drawn on the desktop page at pos.
    template <class Element, class... Args>
    Element* draw(const QPointF& pos, Args&&... args)
    {
        // The element is created here and placed before it joins the page. The caller gets a plain
        // pointer, which stays valid only as long as the element does; one test deletes such an
        // element on purpose.
        auto* element = new Element(std::forward<Args>(args)...);
        element->setPos(pos);
        page->add(element, false);
        return element;
    }

    int lifted = 0;
    Slide* page;
};

// The centre toolbar with the marked mode buttons recorded ("6 apply 0").
class RecordingCentre : public KtToolWidgetCenter
{
public:
    using KtToolWidgetCenter::KtToolWidgetCenter;
    // Only records and does not call the base class, so no button changes its look. A bool passed
    // to arg() is written as a number, so tool 6 with apply false gives "6 apply 0".
    void selectModeTool(int toolId, bool apply) override
    {
        marked.append(QStringLiteral("%1 apply %2").arg(toolId).arg(apply));
    }
    QStringList marked;
};

// The window with the pen-tray handler and the centre toolbar recorded.
class HandOverWindow : public FixtureMainWindow
{
public:
    // The toolbar is a child of the window and is deleted with it. While the base constructor
    // runs, virtual calls do not reach the overrides below, so recording begins only once the
    // window is fully built.
    explicit HandOverWindow(IApplication* app)
        : FixtureMainWindow(app)
        , centre(new RecordingCentre(app, this))
    {
    }
    // The record is stored and not passed on to the base class. That keeps the current tool
    // untouched, so a test can tell whether the window itself changed it.
    void on_handlePenStatusChanged_slot(bool, STPENSTATUSC status) override { trayRecords.append(status); }
    KtToolWidgetCenter* getToolWidgetCenter() const override { return centre; }

    QList<STPENSTATUSC> trayRecords;
    RecordingCentre* centre;
};

// The factory must be set before start(), which is where the window comes into being. Tests that
// cast world.window to HandOverWindow with static_cast depend on having started this way.
void startWithHandOverWindow(MainWindowWorld& world)
{
    world.makeWindow = [](IApplication* app) { return std::make_unique<HandOverWindow>(app); };
    world.start();
}

// Runs whileOpen once the capture-save dialog is up, then closes it without a choice.
void answerCaptureSaveDialog(MainWindow* window, std::function<void(KtCaptureSaveDialog*)> whileOpen)
{
    // Has to be called before on_board_slot(), which returns only after the dialog is closed; the
    // timer goes on running in the dialog's event loop. The window is both parent and context, so
    // neither timer nor connection outlives it.
    auto* timer = new QTimer(window);
    // whileOpen is copied into the lambda because this function has returned long before the timer
    // fires. Whatever the callback itself refers to must live until on_board_slot() returns.
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, whileOpen] {
        KtCaptureSaveDialog* dialog = window->getCaptureSaveDialog();
        if (!dialog->isVisible())
            return;
        // Stopped before the callback, so that events handled inside it cannot start a second
        // round. The timer is removed with deleteLater() because its own signal is still being
        // delivered.
        timer->stop();
        timer->deleteLater();
        whileOpen(dialog);
        dialog->onCloseSlot();
    });
    timer->start(10);
}

// Builds the record the window should send: slot 3 sets status[2] to 2 and leaves the rest as
// constructed. Slots outside 1 to 6 give an unchanged record, and the range check also keeps the
// index inside the six entries.
STPENSTATUSC trayRecord(int liftedSlot)
{
    STPENSTATUSC record;
    if (liftedSlot >= 1 && liftedSlot <= 6)
        record.status[liftedSlot - 1] = 2;
    return record;
}

} // namespace

// The tests share globals with the code they drive, among them normalState, desktopState,
// boardWindowMode and modalDialogOpen. Each test sets the values its result depends on before it
// calls the slot.
class TestDesktopHandOver : public QObject
{
    Q_OBJECT

private slots:
    void windowComesBackWithTheDesktopPen();
    void liftedTrayPenGoesToTheTrayHandler_data();
    void liftedTrayPenGoesToTheTrayHandler();
    void annotationsAskWhereTheyGo();
    void annotationsGoneFromDesktopModeAreNotCopied();
    void mapping_data();
    void mapping();
    void copiesLandOnThePageWithAnUndoStepEach();
    void inkCanvasUnderThePanels();
    void touchHandlingAndFocusBack();
    void toolbarFollowsTheBoardMode_data();
    void toolbarFollowsTheBoardMode();
};

// Covers the path with no tray pen lifted and nothing drawn: the window returns, takes the desktop
// pen and must not ask anything.
void TestDesktopHandOver::windowComesBackWithTheDesktopPen()
{
    // The recorder and the stacking fake are declared before the world, so they are in place when
    // the window is created and are destroyed after it.
    RecordingTools tools;
    Platform::FakeWindowStacking stacking;
    MainWindowWorld world;
    world.start();
    LiftingDesktopMode desktop(&world.app);
    world.app.desktopMode = &desktop;
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    // Opened beforehand so that its closing can be seen later.
    window->showSecondWidget(MainWindow::PopupPens, false);
    QVERIFY(window->getPensFormWidget()->isVisible());
    window->hide();
    // Every starting value differs from the expected one: mode 0 becomes 1, tool 9 becomes 7 and
    // pen type 3 becomes 0. A hand-over that does nothing could not pass.
    boardWindowMode = 0;
    desktopState.pen = QPen(QColor(Qt::blue), 7);
    normalState.currentTool = 9;
    normalState.penType = 3;

    // Two different sizes show which picture ended up where, 4 x 4 without ink and 8 x 8 with it.
    // The pixels are never filled, as only the sizes are compared.
    QPixmap withoutInk(4, 4), withInk(8, 8);
    window->on_board_slot(withoutInk, withInk, {});

    QVERIFY(window->isVisible());
    // Comparing the whole list also makes sure the window was raised just once.
    QCOMPARE(stacking.broughtToFront, (QList<QWindow*>{window->windowHandle()}));
    QCOMPARE(boardWindowMode, 1);
    QVERIFY(tools.calls.contains(QStringLiteral("visible 1")));
    // The desktop pen becomes the board's pencil; the drawing popups close.
    QCOMPARE(normalState.currentTool, 7);
    QCOMPARE(normalState.penType, 0);
    QCOMPARE(normalState.pen.color(), QColor(Qt::blue));
    QCOMPARE(normalState.pen.width(), 7);
    QCOMPARE(window->currentPenTraySlot(), 0);
    QVERIFY(!window->getPensFormWidget()->isVisible());
    // Nothing drawn: the pictures are kept, no question is asked.
    QVERIFY(!window->getCaptureSaveDialog()->isVisible());
    QVERIFY(!modalDialogOpen);
    QCOMPARE(window->desktopItemsPicture().size(), QSize(4, 4));
    QCOMPARE(window->desktopPicture().size(), QSize(8, 8));
    QVERIFY(window->desktopElements().isEmpty());
}

// Six real slots, then one value on each side of the range, 7 and -1. Both still reach the tray
// handler, with a record that names no pen.
void TestDesktopHandOver::liftedTrayPenGoesToTheTrayHandler_data()
{
    QTest::addColumn<int>("lifted");
    for (int slot = 1; slot <= 6; ++slot)
        QTest::addRow("tray slot %d", slot) << slot;
    QTest::newRow("a slot past the tray: a record without information") << 7;
    QTest::newRow("a negative slot: a record without information") << -1;
}

// Any slot other than 0 must lead to exactly one call of the tray handler, and the window must not
// pick a tool by itself.
void TestDesktopHandOver::liftedTrayPenGoesToTheTrayHandler()
{
    QFETCH(int, lifted);
    RecordingTools tools;
    Platform::FakeWindowStacking stacking;
    MainWindowWorld world;
    startWithHandOverWindow(world);
    auto* window = static_cast<HandOverWindow*>(world.window.get());
    LiftingDesktopMode desktop(&world.app);
    desktop.lifted = lifted;
    world.app.desktopMode = &desktop;
    // The tool is given a known value here; since the recording handler does nothing with it, a 9
    // at the end shows that the window left it alone.
    normalState.currentTool = 9;

    window->on_board_slot(QPixmap(), QPixmap(), {});

    QCOMPARE(window->trayRecords.size(), 1);
    QCOMPARE(window->trayRecords.first(), trayRecord(lifted));
    // The tray handler decides the tool; the desktop pen is not taken over.
    QCOMPARE(normalState.currentTool, 9);
}

// The dialog blocks on_board_slot(), so its place and the modal flag are noted from inside by the
// callback and checked once the slot has returned.
void TestDesktopHandOver::annotationsAskWhereTheyGo()
{
    Platform::FakeWindowStacking stacking;
    MainWindowWorld world(QRect(0, 0, 1600, 900));
    world.start();
    LiftingDesktopMode desktop(&world.app);
    world.app.desktopMode = &desktop;
    MainWindow* window = world.window.get();
    IElement* first = desktop.draw<PictureElemnt>(QPointF(10, 10), QString());
    IElement* second = desktop.draw<InkElement>(QPointF(20, 20));

    QPoint placed;
    bool modalWhileOpen = false;
    answerCaptureSaveDialog(window, [&](KtCaptureSaveDialog* dialog) {
        // This is the centre of the dialog. The screen is 1600 x 900, so 800 and 450 are expected;
        // one pixel of tolerance allows for halving odd sizes, for instance a width of 501 gives
        // 549 + 250 = 799.
        placed = dialog->pos() + QPoint(dialog->width() / 2, dialog->height() / 2);
        modalWhileOpen = modalDialogOpen;
    });
    window->on_board_slot(QPixmap(), QPixmap(), {first, second});

    // Centred on the screen under the cursor, and the pen commands held back while it is up.
    QVERIFY(qAbs(placed.x() - 800) <= 1);
    QVERIFY(qAbs(placed.y() - 450) <= 1);
    QVERIFY(modalWhileOpen);
    QVERIFY(!modalDialogOpen);
    // Closing the dialog without a choice does not drop the annotations: both are still held, in
    // the order they were handed over.
    QCOMPARE(window->desktopElements(), (QList<IElement*>{first, second}));
}

void TestDesktopHandOver::annotationsGoneFromDesktopModeAreNotCopied()
{
    Platform::FakeWindowStacking stacking;
    MainWindowWorld world;
    world.start();
    // Held by a unique_ptr because the test destroys desktop mode halfway through.
    auto desktop = std::make_unique<LiftingDesktopMode>(&world.app);
    world.app.desktopMode = desktop.get();
    MainWindow* window = world.window.get();
    Slide* page = window->getBoard()->currentSlide();
    IElement* kept = desktop->draw<PictureElemnt>(QPointF(10, 10), QString());
    IElement* freed = desktop->draw<InkElement>(QPointF(20, 20));
    IElement* alsoKept = desktop->draw<PictureElemnt>(QPointF(30, 30), QString());
    answerCaptureSaveDialog(window, [](KtCaptureSaveDialog*) {});
    window->on_board_slot(QPixmap(), QPixmap(), {kept, freed, alsoKept});

    // Desktop mode frees one before the teacher's choice is carried out.
    delete freed;
    // The window was handed three pointers, one of which now dangles. desktopElements() must leave
    // that one out and keep the order of the others.
    QCOMPARE(window->desktopElements(), (QList<IElement*>{kept, alsoKept}));
    const int before = page->elements().size();
    window->desktopBoardCopytoMainBoard(window->desktopElements());
    QCOMPARE(page->elements().size(), before + 2);

    // With desktop mode's board gone, nothing is left to copy.
    world.app.desktopMode = nullptr;
    // The application's pointer was cleared first, so that the window cannot reach a desktop mode
    // that is being destroyed.
    desktop.reset();
    QVERIFY(window->desktopElements().isEmpty());
    window->desktopBoardCopytoMainBoard(window->desktopElements());
    // Still the two copies from the first call; a second round of copying would have made it four.
    QCOMPARE(page->elements().size(), before + 2);
}

// Each row gives a point on the desktop scene, the size of the desktop picture and the page
// rectangle it is laid over. target is the point scaled by page size over picture size and shifted
// by the rectangle's corner.
void TestDesktopHandOver::mapping_data()
{
    QTest::addColumn<QTransform>("sceneToPicture");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("onPage");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<double>("scale");
    const QSize screen(1920, 1080);
    const QRectF full(0, 0, 1920, 1080);
    QTest::newRow("page as the screen") << QTransform() << screen << full << QPointF(100.4, 200.6)
                                        << QPointF(100.4, 200.6) << 1.0;
    QTest::newRow("page half the screen") << QTransform() << screen << QRectF(0, 0, 960, 540) << QPointF(100, 200)
                                          << QPointF(50, 100) << 0.5;
    // The scale is 1600 / 1920 = 0.8333, so (120, 60) becomes (100, 50), and the corner (160, 90)
    // brings it to (260, 140). The .0 in the expected scale matters, since an integer division
    // would give 0.
    QTest::newRow("page inset") << QTransform() << screen << QRectF(160, 90, 1600, 900) << QPointF(120, 60)
                                << QPointF(260, 140) << 1600 / 1920.0;
    QTest::newRow("page away from the scene's origin") << QTransform() << screen << QRectF(-960, -540, 1920, 1080)
                                                       << QPointF(600, 600) << QPointF(-360, 60) << 1.0;
    // The scene is first shifted into the picture: 100 - 50 = 50 and 200 + 30 = 230. The page is
    // as large as the picture, so nothing else changes.
    QTest::newRow("desktop board's scene shifted in its window")
        << QTransform::fromTranslate(-50, 30) << screen << full << QPointF(100, 200) << QPointF(50, 230) << 1.0;
    // Width and height shrink differently here, 1920 / 1920 = 1 and 1080 / 1200 = 0.9. Points
    // follow each axis, so y 600 becomes 540, while an element gets one scale for both, the mean
    // (1 + 0.9) / 2 = 0.95.
    QTest::newRow("picture stretched onto the page") << QTransform() << QSize(1920, 1200) << full << QPointF(100, 600)
                                                     << QPointF(100, 540) << 0.95;
}

// Checks the mapping alone, without a window: first points and scale, then the limits of
// isValid(), then a turned element.
void TestDesktopHandOver::mapping()
{
    QFETCH(QTransform, sceneToPicture);
    QFETCH(QSize, picture);
    QFETCH(QRectF, onPage);
    QFETCH(QPointF, pos);
    QFETCH(QPointF, target);
    QFETCH(double, scale);
    const DesktopCopyMapping mapping(sceneToPicture, picture, onPage);
    QVERIFY(mapping.isValid());
    QCOMPARE(mapping.pagePoint(pos), target);
    QCOMPARE(mapping.scale(), scale);
    // A page rectangle without width and a picture without a size leave nothing to scale by, so
    // both must be reported as invalid.
    QVERIFY(!DesktopCopyMapping(sceneToPicture, picture, QRectF(0, 0, 0, 1080)).isValid());
    QVERIFY(!DesktopCopyMapping(sceneToPicture, QSize(), onPage).isValid());

    // An element keeps its turn and grows about its origin point, which lands on the mapped point.
    InkElement original;
    original.setPos(pos);
    // The origin point is the one spot that turning and scaling leave in place, so it lies at pos
    // + (20, 10) whatever the angle. For the half-size page that is (120, 210), which must land on
    // (60, 105).
    original.setTransformOriginPoint(20, 10);
    original.setRotation(30);
    InkElement copy;
    mapping.place(&copy, original);
    QCOMPARE(copy.rotation(), 30.0);
    // The original is unscaled, so the copy's scale equals that of the mapping.
    QCOMPARE(copy.scale(), scale);
    QCOMPARE(copy.mapToScene(copy.transformOriginPoint()), mapping.pagePoint(original.mapToScene(20, 10)));
}

// Runs a complete hand-over with three annotations and then copies them, comparing every copy with
// its original through a mapping the test builds on its own.
void TestDesktopHandOver::copiesLandOnThePageWithAnUndoStepEach()
{
    Platform::FakeWindowStacking stacking;
    MainWindowWorld world;
    world.start();
    LiftingDesktopMode desktop(&world.app);
    // The pictures handed over below are null, so the expected mapping uses the size of the
    // desktop window instead, which therefore has to match the screen.
    desktop.resize(1920, 1080);
    world.app.desktopMode = &desktop;
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    Board* board = window->getBoard();
    Slide* page = board->currentSlide();
    IElement* picture = desktop.draw<PictureElemnt>(QPointF(100.4, 200.6), QString());
    IElement* ink = desktop.draw<InkElement>(QPointF(40, 60));
    IElement* another = desktop.draw<PictureElemnt>(QPointF(300, 100), QString());
    answerCaptureSaveDialog(window, [](KtCaptureSaveDialog*) {});
    // Taken before the hand-over, while the desktop board is still as it was when the annotations
    // were drawn.
    const QTransform sceneToPicture = desktop.sceneToPicture();
    window->on_board_slot(QPixmap(), QPixmap(), {picture, ink, another});
    // Listed after the hand-over and just before copying, so that what is new afterwards can only
    // come from the copying.
    const QList<IElement*> before = page->elements();

    // A null entry is skipped.
    window->desktopBoardCopytoMainBoard({picture, nullptr, ink, another});

    // Removing the elements that were there before leaves the copies in page order. The loop below
    // relies on that order being the order of the originals, as it pairs them by index.
    QList<IElement*> copies = page->elements();
    for (IElement* element : before)
        copies.removeOne(element);
    QCOMPARE(copies.size(), 3);
    // The page has no desktop picture: the screen's picture lies over the page area.
    const DesktopCopyMapping mapping(sceneToPicture, desktop.size(),
                                     world.slides.getCurrentResolutionBackgroundItemRect());
    const QList<IElement*> originals = {picture, ink, another};
    for (int i = 0; i < 3; ++i) {
        const QGraphicsItem* copy = copies.at(i)->graphicsItem();
        const QGraphicsItem* original = originals.at(i)->graphicsItem();
        QCOMPARE(copy->type(), original->type());
        // A copy needs an id of its own, or it could not be told from its original.
        QVERIFY(copies.at(i)->id() != originals.at(i)->id());
        const QPointF expected = mapping.pagePoint(original->pos());
        QVERIFY(qAbs(copy->pos().x() - expected.x()) < 1e-3 && qAbs(copy->pos().y() - expected.y()) < 1e-3);
        QVERIFY(qAbs(copy->scale() - mapping.scale()) < 1e-5);
        // The annotations stay in desktop mode.
        QCOMPARE(original->scene(), desktop.page);
    }

    // Each copy is its own undo step: undo takes back the last one only.
    board->undoManager()->undo(1);
    // One undo step out of three leaves two copies. Had all of them shared a step, the page would
    // be back at its former count.
    QCOMPARE(page->elements().size(), before.size() + 2);
    QVERIFY(page->elements().contains(copies.at(0)));
    QVERIFY(page->elements().contains(copies.at(1)));
    QVERIFY(!page->elements().contains(copies.at(2)));
}

// The canvas must lie between the board and the panels: ink under the board could not be seen, and
// ink over the panels would cover their buttons.
void TestDesktopHandOver::inkCanvasUnderThePanels()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    MultiInkCanvas* canvas = window->getMultiInkCanvas();

    // The canvas's own signal is emitted, so the connection to the window is tested along with the
    // showing.
    emit canvas->sgShowNeeded(true);
    QWidget* central = window->centralWidget();
    QCOMPARE(canvas->parentWidget(), central);
    QVERIFY(canvas->isVisible());
    // Stacking order: a parent's child widgets, bottom first.
    const auto stackingOf = [central] { return central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly); };
    // Qt keeps sibling widgets in their parent's child list from bottom to top, so a higher index
    // means further in front.
    const QList<QWidget*> stacking = stackingOf();
    const int canvasIndex = stacking.indexOf(canvas);
    // The toolbars and panels the teacher works with stay above the live ink, the board below.
    int panelsAbove = 0;
    const QList<QWidget*> panels = {window->getToolWidgetLeft(), window->getToolWidgetCenter(),
                                    window->getToolWidgetRight(), window->getPensFormWidget(),
                                    window->getPageResourceWidget(), window->getMenuWidget()};
    for (QWidget* panel : panels) {
        // A panel that is not a direct child of the central widget has no index in this list and
        // cannot be compared, so it is passed over.
        if (!stacking.contains(panel))
            continue;
        QVERIFY2(stacking.indexOf(panel) > canvasIndex, panel->metaObject()->className());
        ++panelsAbove;
    }
    // Guards against the skip above: if the panels had other parents, the loop would check nothing
    // and still pass.
    QVERIFY(panelsAbove >= 3);
    QVERIFY(stacking.indexOf(window->getBoard()) < canvasIndex);

    // Hiding keeps the stacking.
    emit canvas->sgShowNeeded(false);
    QVERIFY(!canvas->isVisible());
    QCOMPARE(stackingOf(), stacking);
    // Shown again: it stays where it is.
    window->showMultiInkCanvas(true);
    QVERIFY(canvas->isVisible());
    // Equal lists mean that no widget was raised or lowered, so showing the canvas again does not
    // bring it in front of panels it used to lie under.
    QCOMPARE(stackingOf(), stacking);
}

void TestDesktopHandOver::touchHandlingAndFocusBack()
{
    // Counts the activations that reach the board's page.
    struct ActivationCounter : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison adds 1 for an activation and 0 for any other event. Returning false
            // lets each event go on to the scene as usual.
            count += event->type() == QEvent::WindowActivate;
            return false;
        }
    };
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    Board* board = window->getBoard();
    // The focus is put on another widget first, otherwise its return to the board could not be
    // noticed.
    window->getPensFormWidget()->setFocus();
    ActivationCounter counter;
    // Installed after the window was shown, so activations from showing it are not counted. The
    // counter is destroyed before the world, and Qt then drops it from the scene's filters.
    board->scene()->installEventFilter(&counter);

    window->on_board_updateTouchOperator();

    // QWidget::focusWidget() gives the widget that last received setFocus() within the window, so
    // this holds even if the window is not the active one on the test machine.
    QCOMPARE(window->focusWidget(), board);
    QCOMPARE(counter.count, 1);
}

// The tests start with tool 9 and pen type 1, so those numbers in a row mean "unchanged". The
// select mode only marks a button, handwriting only changes tool and pen type, and the pencil mode
// does neither.
void TestDesktopHandOver::toolbarFollowsTheBoardMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penType");
    QTest::newRow("select marks the select button") << int(Q_CANVAS_ENUM::Mode_Select) << QStringList{"6 apply 0"}
                                                    << 9 << 1;
    QTest::newRow("handwriting takes the recognition pen")
        << int(Q_CANVAS_ENUM::Mode_HandWritingRecognition) << QStringList{} << 7 << 4;
    QTest::newRow("another mode changes nothing") << int(Q_CANVAS_ENUM::Mode_Pencil) << QStringList{} << 9 << 1;
}

// The recording toolbar notes which button the window asks to mark, while the tool and pen type
// are read from the shared normalState.
void TestDesktopHandOver::toolbarFollowsTheBoardMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, marked);
    QFETCH(int, tool);
    QFETCH(int, penType);
    MainWindowWorld world;
    startWithHandOverWindow(world);
    auto* window = static_cast<HandOverWindow*>(world.window.get());
    normalState.currentTool = 9;
    normalState.penType = 1;

    // The mode travels through the data table as an int and is turned back into the enum here.
    window->on_changemodestate_slot(Q_CANVAS_ENUM::ModeType(mode));

    QCOMPARE(window->centre->marked, marked);
    QCOMPARE(normalState.currentTool, tool);
    QCOMPARE(normalState.penType, penType);
}

// As this Q_OBJECT class also lives in a .cpp file, its generated code comes in through the
// include that follows.
KT_TEST(TestDesktopHandOver)
#include "TestDesktopHandOver.moc"
