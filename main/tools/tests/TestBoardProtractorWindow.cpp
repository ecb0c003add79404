// The board's own protractor window over a running main window: its sector handle puts the angle
// it shows onto the page with the vertex under its centre, at zoom 1 and zoomed and scrolled, one
// undo step each click; the figure's line width follows the protractor's size and stops at 12; a
// drag on the body moves it; and a window without a board puts nothing on the page.
#include "pen/DrawingStateMgr.h"
#include "InstrumentWindows.h"
#include "KtTestRegistry.h"

#include "tools/math/KtControlButton.h"
#include "tools/math/KtProtractorWidget.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ElementStyle.h"
#include "canvas/UndoManager.h"

#include <QtTest>

// InstrumentWorld comes first in each test, because the protractor looks up its board through the
// app while it is being made. Clicks on the sector handle then act on that world's page, where
// figures and undo steps are counted.
class TestBoardProtractorWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void sectorUnderTheCentre_data();
    void sectorUnderTheCentre();
    void lineWidthFollowsTheSize_data();
    void lineWidthFollowsTheSize();
    void bodyDragMovesIt();
    void withoutMainWindowInsertsNothing();
};

void TestBoardProtractorWindow::layout()
{
    InstrumentWorld w;
    KtProtractorWidget protractor(w.app());
    QCOMPARE(protractor.size(), QSize(3840, 2160));
    // The window's middle falls on -960 + 3840 / 2 = 960 and -540 + 2160 / 2 = 540.
    QCOMPARE(protractor.pos(), QPoint(-960, -540));
    QCOMPARE(protractor.bodyRect(), QRect(1670, 830, 500, 500));
    // QRect counts its last pixel as inside, so the 500 wide body runs from 1670 to 2169 and its
    // middle, 1919.5, is cut to 1919; likewise 1079 downwards.
    QCOMPARE(protractor.centre(), QPoint(1919, 1079));
    QVERIFY(protractor.target().board() == w.board());
    QVERIFY(protractor.gestureBoard() == w.board());
    QVERIFY(protractor.inputShape().contains(protractor.centre() - QPoint(0, 100)));
    // Only the upper half disc is painted and takes the pointer.
    QVERIFY(!protractor.inputShape().contains(protractor.centre() + QPoint(0, 100)));
}

void TestBoardProtractorWindow::sectorUnderTheCentre_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("marker");
    QTest::newRow("0 and 90") << false << 0.0 << 90.0;
    QTest::newRow("0 and 90, zoomed and scrolled") << true << 0.0 << 90.0;
    // The marker counts from the turned base line: the figure starts at 30 and spans 45, so it
    // ends at 75.
    QTest::newRow("turned 30, 45") << false << 30.0 << 45.0;
}

void TestBoardProtractorWindow::sectorUnderTheCentre()
{
    QFETCH(bool, zoomed);
    QFETCH(double, angle);
    QFETCH(double, marker);
    InstrumentWorld w(zoomed);
    KtProtractorWidget protractor(w.app());
    protractor.setAngle(angle);
    protractor.setMarkerAngle(marker);
    // Cleared here so that the check after the click shows that the click itself marked the page
    // as changed.
    w.page()->m_bChanged = false;
    // Steps are compared with this count, so the test does not depend on the world starting with
    // none.
    const int stepsBefore = w.undoSteps();
    protractor.sectorHandle()->click();
    const QList<AngleFigureElement*> sectors = w.running.elements<AngleFigureElement>();
    QCOMPARE(sectors.size(), 1);
    AngleFigureElement* sector = sectors.first();
    QCOMPARE(sector->startAngle(), angle);
    QCOMPARE(sector->spanAngle(), marker);
    QVERIFY(sector->showsDegree());
    const QPoint c = protractor.centre();
    QVERIFY(nearPoint(w.onScreen(sector->vertex()), protractor.mapToGlobal(c)));
    // A point on the figure's rim must land 250 pixels from the centre, half the body's 500, at
    // either zoom. This checks the radius as well as the vertex, whatever the start angle.
    QVERIFY(nearPoint(w.onScreen(sector->vertex() + QPointF(sector->radius(), 0)),
                      protractor.mapToGlobal(c + QPoint(250, 0))));
    QCOMPARE(ElementStyle::lineColor(sector), std::optional<QColor>(DrawingStateMgr::instance()->normal().pen.color()));
    QVERIFY(w.page()->m_bChanged);
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    // Each click its own figure and its own step.
    protractor.sectorHandle()->click();
    // The second click at the same place adds a figure beside the first and does not replace it.
    QCOMPARE(w.running.elements<AngleFigureElement>().size(), 2);
    QCOMPARE(w.undoSteps(), stepsBefore + 2);
    w.board()->undoManager()->undo(1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.running.elements<AngleFigureElement>().size(), 0);
}

void TestBoardProtractorWindow::lineWidthFollowsTheSize_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("width");
    QTest::newRow("first size: the pen's width") << 6 << 500 << 6;
    // The width is the pen's times side / 500: 5 * 1000 / 500 = 10. In the next row 8 * 2 = 16 is
    // held at 12.
    QTest::newRow("twice the size: twice the width") << 5 << 1000 << 10;
    QTest::newRow("at most 12") << 8 << 1000 << 12;
    // 1 * 400 / 500 = 0.8 is cut to 0, not rounded up to 1.
    QTest::newRow("a thin pen on a smaller one: 0") << 1 << 400 << 0;
}

void TestBoardProtractorWindow::lineWidthFollowsTheSize()
{
    QFETCH(int, penWidth);
    QFETCH(int, side);
    QFETCH(int, width);
    InstrumentWorld w;
    // The pen belongs to the shared drawing state, not to the protractor, which is why it is set
    // there before the click.
    DrawingStateMgr::instance()->normal().pen.setWidth(penWidth);
    KtProtractorWidget protractor(w.app());
    protractor.setBodySize(QSize(side, side));
    protractor.sectorHandle()->click();
    const QList<AngleFigureElement*> sectors = w.running.elements<AngleFigureElement>();
    QCOMPARE(sectors.size(), 1);
    // An optional that holds 0 differs from an empty one, so the thin pen's row needs a width that
    // is really set to 0.
    QCOMPARE(ElementStyle::lineWidth(sectors.first()), std::optional<int>(width));
}

void TestBoardProtractorWindow::bodyDragMovesIt()
{
    InstrumentWorld w;
    KtProtractorWidget protractor(w.app());
    const QRect before = protractor.bodyRect();
    // 120 above the centre lies in the upper half disc, the part that takes the pointer; a press
    // as far below would miss it.
    const QPoint grip = protractor.centre() - QPoint(0, 120);
    dragOn(&protractor, grip, grip + QPoint(-300, 80));
    // The body keeps its size and moves by just the pointer's travel.
    QCOMPARE(protractor.bodyRect(), before.translated(-300, 80));
    QVERIFY(!protractor.isPressed());
    QCOMPARE(w.running.elements<AngleFigureElement>().size(), 0);
}

void TestBoardProtractorWindow::withoutMainWindowInsertsNothing()
{
    InstrumentWorld w;
    QWidget* window = w.running.world.app.mainWindow;
    // The main window is taken away only while the protractor is made and put back straight after.
    // That the protractor still has no board then shows that the lookup happens during
    // construction and is not repeated.
    w.running.world.app.mainWindow = nullptr;
    // This has to stand before the constructor that gives the warning. Qt Test also fails the test
    // if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "protractor has no board to draw on: it draws nothing");
    KtProtractorWidget protractor(w.app());
    w.running.world.app.mainWindow = window;
    QVERIFY(!protractor.target().board());
    const int stepsBefore = w.undoSteps();
    // Both ways of using the window, a body drag and the sector handle, must leave page and undo
    // steps as they were.
    dragOn(&protractor, protractor.centre() - QPoint(0, 120), protractor.centre());
    protractor.sectorHandle()->click();
    QCOMPARE(w.running.elements<AngleFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

KT_TEST(TestBoardProtractorWindow)
#include "TestBoardProtractorWindow.moc"
