// The geometry items on the pages of the main window's board, as the tool manager places and finds
// them: one of a kind per page (hidden or not), placed at the middle of the screen; only the
// topmost of a kind found, hidden, restored, re-penned and deleted; the visibility round trip of
// the page pictures; nothing placed or found without a current page; and a line drawn along the
// set square and a protractor's angle that survive saving and reopening.
#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "pen/DrawingStateMgr.h"
#include "tools/ItemTools/VrProtractor.h"
#include "tools/ItemTools/VrRuler.h"
#include "tools/ItemTools/VrTriangle.h"
#include "tools/KtToolsManagement.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>

namespace {

using Platform::ToolsType;

// The main window's board in board mode, with the tool manager reaching it.
struct ItemsWorld
{
    ItemsWorld()
        : savedMode(boardWindowMode)
    {
        world.start();
        world.showAt(QRect(0, 0, 1280, 800));
        boardWindowMode = 1;
        normalState.pen = QPen(QColor(200, 0, 0), 6);
        tools->setApplication(&world.app);
    }
    ~ItemsWorld()
    {
        boardWindowMode = savedMode;
        tools->setApplication(nullptr);
    }
    Board* board() const { return world.window->getBoard(); }
    Slide* page() const { return board()->currentSlide(); }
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

} // namespace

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
    QCOMPARE(w.tools->selectTooltoShow(ToolsType::Ruler), false);
    QVERIFY(w.tools->findRuler());
    QVERIFY(w.tools->hasRulerItems());
    QCOMPARE(w.tools->findRuler()->penColor(), QColor(200, 0, 0));
    QCOMPARE(w.tools->findRuler()->penWidth(), 6);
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
    QCOMPARE(w.tools->findTriangle()->pos(), QPointF((1920 - 550) / 2.0, (1080 - 300) / 2.0));
    w.tools->selectTooltoShow(ToolsType::Protractor);
    QCOMPARE(w.tools->findProtractor()->pos(), QPointF(960, 540));
    QCOMPARE(w.tools->findProtractor()->penWidth(), 6);
}

void TestBoardItems::visibilityRoundTrip()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    w.tools->selectTooltoShow(ToolsType::Triangle);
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
    QPointer<VrRuler> ruler = w.tools->findRuler();
    QPointer<VrTriangle> triangle = w.tools->findTriangle();
    QPointer<VrProtractor> protractor = w.tools->findProtractor();
    w.tools->setRulerItemsPen(30, Qt::green);
    // Each item's own limit applies.
    QCOMPARE(protractor->penWidth(), 20);
    QCOMPARE(triangle->penWidth(), 30);
    w.tools->deleteRulerItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ruler.isNull());
    QVERIFY(triangle.isNull());
    QVERIFY(protractor.isNull());
    QVERIFY(!w.tools->hasRulerItems());
}

void TestBoardItems::noCurrentPageFindsAndPlacesNothing()
{
    ItemsWorld w;
    w.tools->selectTooltoShow(ToolsType::Ruler);
    Slide* page = w.page();
    w.board()->remove(page);
    QVERIFY(!w.page());
    QVERIFY(!w.tools->hasRulerItems());
    QVERIFY(!w.tools->findRuler());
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
    QLineF drawn;
    {
        ItemsWorld w;
        w.tools->selectTooltoShow(ToolsType::Triangle);
        VrTriangle* t = w.tools->findTriangle();
        // Well inside the shown part of the page.
        t->setPos(100, 100);
        const QPointF from = t->mapToScene(QPointF(200, 40));
        strokeOnView(w.board(), {from, from + QPointF(100, 0), from + QPointF(200, 0)});
        QCOMPARE(w.page()->elements().size(), 1);
        drawn = static_cast<LineFigureElement*>(w.page()->elements().first())->line();
        w.tools->selectTooltoShow(ToolsType::Protractor);
        w.tools->findProtractor()->addAngleElement();
        QCOMPARE(w.page()->elements().size(), 2);
        w.world.window->savePath = package;
        QVERIFY(w.world.window->saveDocument(false));
    }
    MainWindowWorld world;
    world.start(false);
    {
        MessageBoxAnswers none({QMessageBox::Ok});
        world.window->setOpenRunFilePath(package + ".KTF", false);
        QCOMPARE(none.texts, QStringList());
    }
    QList<LineFigureElement*> lines;
    int angles = 0;
    for (IElement* e : world.window->getBoard()->currentSlide()->elements()) {
        if (auto* line = dynamic_cast<LineFigureElement*>(e))
            lines.append(line);
        angles += dynamic_cast<AngleFigureElement*>(e) ? 1 : 0;
    }
    QCOMPARE(angles, 1);
    QCOMPARE(lines.size(), 1);
    QVERIFY(QLineF(lines.first()->line().p1(), drawn.p1()).length() < 1);
    QVERIFY(QLineF(lines.first()->line().p2(), drawn.p2()).length() < 1);
}

KT_TEST(TestBoardItems)
#include "TestBoardItems.moc"
