// The geometry items on the pages of the main window's board, as the tool manager places and finds
// them: one of a kind per page (hidden or not), placed at the middle of the screen; only the
// topmost of a kind found, hidden, restored, re-penned and deleted; the visibility round trip of
// the page pictures; nothing placed or found without a current page; and a line drawn along the
// set square, a protractor's angle and a compasses' arc that survive saving and reopening; and a
// picture of a page with the four items and a figure drawn with each.
#include "core/ProgramFlags.h"
#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "GeometryItemPage.h"
#include "KtTestViewInput.h"
#include "testsupport/ScreenShots.h"
#include "utils/tests/DesignScreen.h"
#include "pen/DrawingStateMgr.h"
#include "tools/ItemTools/VrCompasses.h"
#include "tools/ItemTools/VrProtractor.h"
#include "tools/ItemTools/VrRuler.h"
#include "tools/ItemTools/VrTriangle.h"
#include "tools/KtToolsManagement.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QtMath>
#include <QPointer>
#include <QtTest>

namespace {

using Platform::ToolsType;

// The main window's board in board mode, with the tool manager reaching it.
struct ItemsWorld
{
    // The mode is remembered before start() runs and before it is overwritten below, so the
    // destructor puts back the value found here.
    ItemsWorld()
        : savedMode(boardWindowMode)
    {
        world.start();
        world.showAt(QRect(0, 0, 1280, 800));
        boardWindowMode = 1;
        // The tests compare the pen of newly placed items with this colour and width, so a change
        // here must be repeated in their expected values.
        normalState.pen = QPen(QColor(200, 0, 0), 6);
        tools->setApplication(&world.app);
    }
    // This body runs before the members are destroyed, so the shared tool manager lets go of the
    // application while world.app still exists.
    ~ItemsWorld()
    {
        boardWindowMode = savedMode;
        tools->setApplication(nullptr);
    }
    Board* board() const { return world.window->getBoard(); }
    Slide* page() const { return board()->currentSlide(); }
    // Takes the page as an argument so that a test can also count on a page that is no longer
    // current or has been removed from the board.
    template <typename T>
    QList<T*> onPage(Slide* slide) const
    {
        QList<T*> found;
        for (QGraphicsItem* item : slide->items())
            if (auto* t = dynamic_cast<T*>(item))
                found.append(t);
        return found;
    }

    MainWindowWorld world;
    int savedMode;
    KtToolsManagement* tools = KtToolsManagement::instance();
};

// The mean of the corners, not the centre of area: (0,0), (4,0), (4,2), (0,2) give (2,1). The
// polygon must not be empty, since the sum is divided by its size.
QPointF centroid(const QPolygonF& p)
{
    QPointF sum;
    for (const QPointF& point : p)
        sum += point;
    return sum / p.size();
}

// Opens the compasses' legs by spread and turns the pencil end by degrees counterclockwise.
void openAndTurn(VrCompasses* c, qreal spread, qreal degrees)
{
    const QPointF knob = c->mapToScene(centroid(c->spreadArea()));
    sendItemDrag(c, {knob, knob + QPointF(spread, 0)});
    // Pivot and pencil area are read after the first drag, because opening the legs can move them.
    const QPointF pivot = c->mapToScene(c->pivot());
    const QPointF press = c->mapToScene(centroid(c->drawArea()));
    QVector<QPointF> points{press};
    // Each point is turned from the original press, not from the previous point, so rounding
    // doesn't add up. The transform applies its last call first: pivot to the origin, turn, then
    // back. With y pointing down a negative angle turns counterclockwise, so 60 degrees gives
    // stops at 10, 20 and so on up to 60.
    for (int i = 1; i <= 6; ++i) {
        QTransform turn;
        turn.translate(pivot.x(), pivot.y());
        turn.rotate(-degrees * i / 6);
        turn.translate(-pivot.x(), -pivot.y());
        points.append(turn.map(press));
    }
    sendItemDrag(c, points);
}

} // namespace

// Each test builds its own ItemsWorld, so it starts with a new main window, while the tool manager
// is one instance shared by them all.
class TestBoardItems : public QObject
{
    Q_OBJECT

private slots:
    void onePerKindAndPage();
    void placedAtTheMiddleOfTheScreen();
    void visibilityRoundTrip();
    void onlyTheTopmostOfAKind();
    void deleteRemovesTheItems();
    void noCurrentPageFindsAndPlacesNothing();
    void figuresSurviveSaveAndReopen();
};

void TestBoardItems::onePerKindAndPage()
{
    ItemsWorld w;
    QVERIFY(!w.tools->hasRulerItems());
    // The result is false although the ruler is placed, as the next line shows; it is also false
    // when there is no page, so it can't serve as a sign of success.
    QCOMPARE(w.tools->selectTooltoShow(ToolsType::Ruler), false);
    QVERIFY(w.tools->findRuler());
    QVERIFY(w.tools->hasRulerItems());
    QCOMPARE(w.tools->findRuler()->penColor(), QColor(200, 0, 0));
    QCOMPARE(w.tools->findRuler()->penWidth(), 6);
    // A hidden ruler still counts as the page's ruler, so choosing the tool again must not add a
    // second one.
    w.tools->findRuler()->setVisible(false);
    w.tools->selectTooltoShow(ToolsType::Ruler);
    QCOMPARE(w.onPage<VrRuler>(w.page()).size(), 1);
    w.tools->selectTooltoShow(ToolsType::Triangle);
    w.tools->selectTooltoShow(ToolsType::Triangle);
    QCOMPARE(w.onPage<VrTriangle>(w.page()).size(), 1);
    QCOMPARE(w.tools->findTriangle()->penWidth(), 6);

    Slide* first = w.page();
    auto* second = new Slide;
    w.board()->insert(second, true);
    QCOMPARE(w.page(), second);
    // The manager looks at the current page alone: the first page still has its ruler, yet nothing
    // is found here and a new ruler may be placed.
    QVERIFY(!w.tools->hasRulerItems());
    w.tools->selectTooltoShow(ToolsType::Ruler);
    QCOMPARE(w.onPage<VrRuler>(second).size(), 1);
    QCOMPARE(w.onPage<VrRuler>(first).size(), 1);
}

void TestBoardItems::placedAtTheMiddleOfTheScreen()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    w.tools->selectTooltoShow(ToolsType::Triangle);
    // The design screen is 1920 x 1080; the ruler's bounds hold its outline's half width.
    QCOMPARE(w.tools->findRuler()->pos(), QPointF((1920 - 501) / 2.0, (1080 - 97) / 2.0));
    // The position is the upper left corner, so half of the item's size is taken off: (1920 - 550)
    // / 2 = 685 and (1080 - 300) / 2 = 390.
    QCOMPARE(w.tools->findTriangle()->pos(), QPointF((1920 - 550) / 2.0, (1080 - 300) / 2.0));
    w.tools->selectTooltoShow(ToolsType::Protractor);
    // The protractor's position is the middle of the screen itself, with no size taken off, unlike
    // the ruler and the triangle.
    QCOMPARE(w.tools->findProtractor()->pos(), QPointF(960, 540));
    QCOMPARE(w.tools->findProtractor()->penWidth(), 6);
    w.tools->selectTooltoShow(ToolsType::Compass);
    // The size is asked of the item and not written as numbers; the compasses then sit 365 to the
    // right of and 50 above the place that centring by size alone would give.
    const QRectF compasses = w.tools->findCompasses()->boundingRect();
    QCOMPARE(w.tools->findCompasses()->pos(),
             QPointF((1920 - compasses.width()) / 2 + 365, (1080 - compasses.height()) / 2 - 50));
    QCOMPARE(w.tools->findCompasses()->penColor(), QColor(200, 0, 0));
}

void TestBoardItems::visibilityRoundTrip()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    w.tools->selectTooltoShow(ToolsType::Triangle);
    // One kind hidden and one shown before the save: a restore that simply showed everything would
    // fail on the triangle.
    w.tools->findTriangle()->setVisible(false);
    w.tools->saveRulerItemsVisibility();
    w.tools->setRulerItemsVisible(false);
    QVERIFY(!w.tools->findRuler()->isVisible());
    w.tools->restoreRulerItemsVisibility();
    QVERIFY(w.tools->findRuler()->isVisible());
    QVERIFY(!w.tools->findTriangle()->isVisible());

    // A ruler that comes between the save and the restore takes what was remembered for rulers.
    w.tools->findRuler()->setVisible(false);
    w.tools->saveRulerItemsVisibility();
    // Deleting the item proves that the remembered state belongs to the kind and is kept by the
    // manager, not by the ruler that was saved. The new ruler appears visible and is hidden only
    // by the restore.
    delete w.tools->findRuler();
    w.tools->selectTooltoShow(ToolsType::Ruler);
    QVERIFY(w.tools->findRuler()->isVisible());
    w.tools->restoreRulerItemsVisibility();
    QVERIFY(!w.tools->findRuler()->isVisible());
}

void TestBoardItems::onlyTheTopmostOfAKind()
{
    ItemsWorld w;
    auto* below = new VrRuler;
    auto* above = new VrRuler;
    // Explicit z values decide which ruler is topmost, so the result doesn't hang on the order of
    // adding.
    below->setZValue(1);
    above->setZValue(2);
    w.page()->addItem(below);
    w.page()->addItem(above);
    QCOMPARE(w.tools->findRuler(), above);
    w.tools->setRulerItemsVisible(false);
    QVERIFY(below->isVisible());
    QVERIFY(!above->isVisible());
    w.tools->setRulerItemsPen(9, Qt::blue);
    QCOMPARE(above->penWidth(), 9);
    QCOMPARE(above->penColor(), QColor(Qt::blue));
    // A ruler made directly, not through the manager, has pen width 0, so this value shows that
    // the call for 9 passed it by.
    QCOMPARE(below->penWidth(), 0);
    // An item of another kind is never taken for a ruler.
    QVERIFY(!w.tools->findTriangle());
}

void TestBoardItems::deleteRemovesTheItems()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    w.tools->selectTooltoShow(ToolsType::Triangle);
    w.tools->selectTooltoShow(ToolsType::Protractor);
    w.tools->selectTooltoShow(ToolsType::Compass);
    // QPointer becomes null when its object is destroyed, so these can be examined after the
    // deletion, where plain pointers would dangle.
    QPointer<VrCompasses> compasses = w.tools->findCompasses();
    QPointer<VrRuler> ruler = w.tools->findRuler();
    QPointer<VrTriangle> triangle = w.tools->findTriangle();
    QPointer<VrProtractor> protractor = w.tools->findProtractor();
    // A width of 30 is above the protractor's limit of 20 but is accepted by the triangle, so one
    // call shows both outcomes.
    w.tools->setRulerItemsPen(30, Qt::green);
    // Each item's own limit applies.
    QCOMPARE(protractor->penWidth(), 20);
    QCOMPARE(triangle->penWidth(), 30);
    QCOMPARE(compasses->penColor(), QColor(Qt::green));
    w.tools->deleteRulerItems();
    // Objects given to deleteLater() are destroyed only when their deferred delete event is
    // handled. No event loop runs here, so those events are delivered by hand before the pointers
    // are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ruler.isNull());
    QVERIFY(triangle.isNull());
    QVERIFY(protractor.isNull());
    QVERIFY(compasses.isNull());
    QVERIFY(!w.tools->hasRulerItems());
}

void TestBoardItems::noCurrentPageFindsAndPlacesNothing()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    Slide* page = w.page();
    // Removing the page leaves the object alive: the test goes on counting its items and later
    // inserts it again.
    w.board()->remove(page);
    QVERIFY(!w.page());
    QVERIFY(!w.tools->hasRulerItems());
    QVERIFY(!w.tools->findRuler());
    // With no current page these two calls must do nothing; the ruler counted on the removed page
    // below shows that the deletion didn't reach it.
    w.tools->setRulerItemsVisible(false);
    w.tools->deleteRulerItems();
    QCOMPARE(w.tools->selectTooltoShow(ToolsType::Triangle), false);
    QCOMPARE(w.onPage<VrTriangle>(page).size(), 0);
    QCOMPARE(w.onPage<VrRuler>(page).size(), 1);
    w.board()->insert(page, true);
}

void TestBoardItems::figuresSurviveSaveAndReopen()
{
    QTemporaryDir keep;
    const QString package = keep.filePath("SetSquare");
    // Kept as a value outside the block, because the element it is read from goes away with the
    // first main window.
    QLineF drawn;
    {
        ItemsWorld w;
        w.tools->selectTooltoShow(ToolsType::Triangle);
        VrTriangle* t = w.tools->findTriangle();
        // Well inside the shown part of the page.
        t->setPos(100, 100);
        const QPointF from = t->mapToScene(QPointF(200, 40));
        // The stroke runs level for 200 units from a point within the triangle, and the resulting
        // line is what the reopened page is compared with.
        strokeOnView(w.board(), {from, from + QPointF(100, 0), from + QPointF(200, 0)});
        QCOMPARE(w.page()->elements().size(), 1);
        // The cast is unchecked, so the line must be read now, while the stroke's element is the
        // only one on the page.
        drawn = static_cast<LineFigureElement*>(w.page()->elements().first())->line();
        w.tools->selectTooltoShow(ToolsType::Protractor);
        w.tools->findProtractor()->addAngleElement();
        QCOMPARE(w.page()->elements().size(), 2);
        w.tools->selectTooltoShow(ToolsType::Compass);
        VrCompasses* c = w.tools->findCompasses();
        c->setPos(300, 0);
        openAndTurn(c, 200, 60);
        // The compasses add two elements, the arc and its text label, to the line and the angle
        // already there.
        QCOMPARE(w.page()->elements().size(), 4);
        w.world.window->savePath = package;
        QVERIFY(w.world.window->saveDocument(false));
    }
    MainWindowWorld world;
    world.start(false);
    {
        // The list of texts must stay empty, so a message box raised while opening fails the test.
        MessageBoxAnswers none({QMessageBox::Ok});
        world.window->setOpenRunFilePath(package + ".KTF", false);
        QCOMPARE(none.texts, QStringList());
    }
    QList<LineFigureElement*> lines;
    int angles = 0;
    int arcs = 0;
    QStringList labels;
    for (IElement* e : world.window->getBoard()->currentSlide()->elements()) {
        if (auto* line = dynamic_cast<LineFigureElement*>(e))
            lines.append(line);
        if (auto* text = dynamic_cast<TextElement*>(e))
            labels.append(text->toPlainText());
        angles += dynamic_cast<AngleFigureElement*>(e) ? 1 : 0;
        arcs += dynamic_cast<ArcFigureElement*>(e) ? 1 : 0;
    }
    QCOMPARE(angles, 1);
    QCOMPARE(arcs, 1);
    // The label holds the angle turned and the radius, and the radius equals the 200 by which the
    // legs were dragged apart. Comparing the whole list also requires that no other text element
    // came back with the page.
    QCOMPARE(labels, QStringList({"60° ; " + QString::number(VrCompasses::pixelsToCentimetres(200), 'f', 1) + "cm"}));
    QCOMPARE(lines.size(), 1);
    // Each end may be off by less than one unit, which leaves room for rounding in the saved
    // coordinates.
    QVERIFY(QLineF(lines.first()->line().p1(), drawn.p1()).length() < 1);
    QVERIFY(QLineF(lines.first()->line().p2(), drawn.p2()).length() < 1);
}

KT_TEST(TestBoardItems)

class TestBoardItemsScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void fourItemsWithTheirFigures();
};

// Items are added to the page directly here, without the tool manager, so their positions are set
// by hand, as are the pens of the protractor and the compasses.
void TestBoardItemsScreenshot::fourItemsWithTheirFigures()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_tool_results_items_screens entry takes this picture.");
    DesignScreen design(QRect(0, 0, 1920, 1080));
    GeometryItemPage<VrRuler> page(Q_CANVAS_ENUM::Mode_Select, QSize(1920, 1080));
    page.board.setBackgroundBrush(Qt::white);
    page.board.move(0, 0);
    page.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.board, KtTests::kWaitMs));
    page.item->setPos(60, 60);
    page.drag(QPointF(40, 30), QPointF(420, 30));

    auto* triangle = new VrTriangle;
    triangle->setPos(80, 380);
    page.slide->addItem(triangle);
    normalState.pen = QPen(QColor(200, 30, 30), 4);
    strokeOnView(&page.board, {triangle->mapToScene(QPointF(60, 40)), triangle->mapToScene(QPointF(300, 40)),
                               triangle->mapToScene(QPointF(480, 40))});

    auto* protractor = new VrProtractor;
    protractor->setPos(1000, 520);
    protractor->setPen(QColor(30, 30, 200), 4);
    page.slide->addItem(protractor);
    QVector<QPointF> rim;
    // Seven points on a circle of radius 160 around the protractor's origin, from (160, 0) at 0
    // degrees to about (80, -138.6) at 60. The sine is negated because y points down, so the drag
    // goes counterclockwise.
    for (int a = 0; a <= 60; a += 10)
        rim.append(protractor->mapToScene(QPointF(160 * qCos(qDegreesToRadians(qreal(a))), -160 * qSin(qDegreesToRadians(qreal(a))))));
    sendItemDrag(protractor, rim);
    protractor->addAngleElement();

    auto* compasses = new VrCompasses;
    compasses->setPos(1080, 480);
    compasses->setPen(QColor(20, 140, 60), 5);
    page.slide->addItem(compasses);
    openAndTurn(compasses, 300, 120);

    // One line each from the ruler and the triangle, one angle, and the arc with its label make
    // five; the drag along the protractor's rim must add nothing of its own.
    QCOMPARE(page.slide->elements().size(), 5);
    shootScreenArea(QRect(page.board.mapToGlobal(QPoint(0, 0)), page.board.size()), "board_geometry_items.png");
}

KT_TEST(TestBoardItemsScreenshot)
#include "TestBoardItems.moc"
