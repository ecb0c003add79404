// The board's own set-square window over a running main window: where a line along its graduated
// leg starts in each orientation, at zoom 1 and zoomed and scrolled; the line drawn onto the page in
// one undo step; the legs' minima with the right angle kept in place; the desktop variant's pen;
// and what a window without a board and a tap leave on the page.
#include "pen/DrawingStateMgr.h"
#include "InstrumentWindows.h"
#include "KtTestRegistry.h"

#include "tools/math/KtControlButton.h"
#include "tools/math/KtTriangleWidget.h"

#include "canvas/ElementStyle.h"
#include "canvas/LineFigureElement.h"
#include "canvas/UndoManager.h"

#include <QtTest>

#include <memory>

class TestBoardSetSquareWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void startsJustOutsideTheGraduatedLeg_data();
    void startsJustOutsideTheGraduatedLeg();
    void drawnLine_data();
    void drawnLine();
    void legsStopAtTheirMinima_data();
    void legsStopAtTheirMinima();
    void moveToolDragsTheWindow();
    void withoutMainWindowDrawsNothing();
    void tapLeavesNothing();
};

namespace {

// A point of the body 20 pixels inside the graduated leg, `along` pixels from the left end.
QPoint onBody(const KtTriangleWidget& square, int along = 300)
{
    const QPoint corner = square.topLeft();
    const int y = square.orientation() < 2 ? corner.y() + square.verticalLeg() - 21 : corner.y() + 20;
    return QPoint(corner.x() + along, y);
}

// The window's y of the line's start: half the board pen (6) outside the graduated leg.
int edgeY(const KtTriangleWidget& square)
{
    return square.orientation() < 2 ? square.topLeft().y() + square.verticalLeg() + 3 : square.topLeft().y() - 3;
}

} // namespace

void TestBoardSetSquareWindow::layout()
{
    InstrumentWorld w;
    KtTriangleWidget square(w.app());
    QCOMPARE(square.size(), QSize(3840, 3840));
    QCOMPARE(square.pos(), QPoint(-960, -1380));
    QCOMPARE(square.horizontalLeg(), 800);
    QCOMPARE(square.verticalLeg(), 400);
    QCOMPARE(square.topLeft(), QPoint(1520, 1720));
    QCOMPARE(square.orientation(), 2);
    QVERIFY(square.target().board() == w.board());
    QVERIFY(square.inputShape().contains(onBody(square)));
    // The opening lets the pointer through to what lies under it.
    QVERIFY(!square.inputShape().contains(square.topLeft() + QPoint(150, 120)));
    QVERIFY(!square.inputShape().contains(QPoint(100, 100)));
}

void TestBoardSetSquareWindow::startsJustOutsideTheGraduatedLeg_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("zoomed");
    for (int orientation = 0; orientation < 4; ++orientation) {
        QTest::addRow("orientation %d", orientation) << orientation << false;
        QTest::addRow("orientation %d, zoomed and scrolled", orientation) << orientation << true;
    }
}

void TestBoardSetSquareWindow::startsJustOutsideTheGraduatedLeg()
{
    QFETCH(int, orientation);
    QFETCH(bool, zoomed);
    InstrumentWorld w(zoomed);
    KtTriangleWidget square(w.app());
    square.setOrientation(orientation);
    const QPoint at = onBody(square);
    hover(&square, at);
    QVERIFY(square.isArmed());
    sendMouse(&square, QEvent::MouseButtonPress, at);
    const QPoint start = w.onScreen(square.lineStart());
    QVERIFY2(nearPoint(start, square.mapToGlobal(QPoint(at.x(), edgeY(square)))),
             qPrintable(QString("start %1,%2").arg(start.x()).arg(start.y())));
    sendMouse(&square, QEvent::MouseButtonRelease, at);
}

void TestBoardSetSquareWindow::drawnLine_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("inDesktopMode");
    QTest::newRow("zoom 1") << false << false;
    QTest::newRow("zoomed 1.5 and scrolled") << true << false;
    // The desktop pen's colour and width, the edge still half the board pen outside.
    QTest::newRow("desktop variant") << false << true;
}

void TestBoardSetSquareWindow::drawnLine()
{
    QFETCH(bool, zoomed);
    QFETCH(bool, inDesktopMode);
    InstrumentWorld w(zoomed);
    std::unique_ptr<KtTriangleWidget> square(inDesktopMode ? new KtTriangleWidget(w.app(), w.board(), true)
                                                           : new KtTriangleWidget(w.app()));
    w.page()->m_bChanged = false;
    const int stepsBefore = w.undoSteps();
    hover(square.get(), onBody(*square, 60));
    dragOn(square.get(), onBody(*square, 60), onBody(*square, 460) + QPoint(0, 4));
    const QList<LineFigureElement*> lines = w.running.elements<LineFigureElement>();
    QCOMPARE(lines.size(), 1);
    const int y = edgeY(*square);
    const QLineF line = lines.first()->line();
    QVERIFY(nearPoint(w.onScreen(line.p1()), square->mapToGlobal(QPoint(onBody(*square, 60).x(), y))));
    QVERIFY(nearPoint(w.onScreen(line.p2()), square->mapToGlobal(QPoint(onBody(*square, 460).x(), y))));
    const QPen pen = inDesktopMode ? DrawingStateMgr::instance()->desktop().pen : DrawingStateMgr::instance()->normal().pen;
    QCOMPARE(ElementStyle::lineColor(lines.first()), std::optional<QColor>(pen.color()));
    QCOMPARE(ElementStyle::lineWidth(lines.first()), std::optional<int>(pen.width()));
    QVERIFY(w.page()->m_bChanged);
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
}

void TestBoardSetSquareWindow::legsStopAtTheirMinima_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QSize>("legs");
    // The bands lie outside the legs; a shortening drag goes towards the right angle.
    QTest::newRow("horizontal leg") << 2 << true << QPoint(-600, 0) << QSize(400, 400);
    QTest::newRow("horizontal leg, mirrored") << 3 << true << QPoint(600, 0) << QSize(400, 400);
    QTest::newRow("vertical leg") << 2 << false << QPoint(0, -400) << QSize(800, 240);
    QTest::newRow("vertical leg, leg at the bottom") << 0 << false << QPoint(0, 400) << QSize(800, 240);
    QTest::newRow("horizontal leg lengthened") << 2 << true << QPoint(100, 0) << QSize(900, 400);
}

void TestBoardSetSquareWindow::legsStopAtTheirMinima()
{
    QFETCH(int, orientation);
    QFETCH(bool, horizontal);
    QFETCH(QPoint, step);
    QFETCH(QSize, legs);
    InstrumentWorld w;
    KtTriangleWidget square(w.app());
    square.setOrientation(orientation);
    const QPointF rightAngle = square.shape().p1;
    const QRect band = horizontal ? square.shape().horizontalBand : square.shape().verticalBand;
    // Near the far end of the leg, inside its band.
    const QPoint grip = horizontal ? QPoint(square.orientation() & 1 ? band.left() + 100 : band.right() - 100,
                                            band.center().y())
                                   : QPoint(band.center().x(),
                                            square.orientation() < 2 ? band.top() + 100 : band.bottom() - 100);
    hover(&square, grip);
    QCOMPARE(horizontal ? square.onHorizontalBand() : square.onVerticalBand(), true);
    dragOn(&square, grip, grip + step);
    QCOMPARE(QSize(square.horizontalLeg(), square.verticalLeg()), legs);
    QCOMPARE(square.shape().p1, rightAngle);
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
}

void TestBoardSetSquareWindow::moveToolDragsTheWindow()
{
    InstrumentWorld w;
    DrawingStateMgr::instance()->normal().currentTool = 4;
    KtTriangleWidget square(w.app());
    const QPoint before = square.pos();
    const int stepsBefore = w.undoSteps();
    hover(&square, onBody(square));
    QVERIFY(square.isMoveMode());
    QVERIFY(!square.isArmed());
    QCOMPARE(square.cursor().shape(), Qt::SizeAllCursor);
    // The window moves by the pointer's step on the screen.
    sendMouse(&square, QEvent::MouseButtonPress, onBody(square));
    QMouseEvent moved(QEvent::MouseMove, QPointF(onBody(square)),
                      QPointF(square.mapToGlobal(onBody(square)) + QPoint(90, 40)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&square, &moved);
    sendMouse(&square, QEvent::MouseButtonRelease, onBody(square));
    QCOMPARE(square.pos(), before + QPoint(90, 40));
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestBoardSetSquareWindow::withoutMainWindowDrawsNothing()
{
    InstrumentWorld w;
    QWidget* window = w.running.world.app.mainWindow;
    w.running.world.app.mainWindow = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "set square has no board to draw on: it draws nothing");
    KtTriangleWidget square(w.app());
    w.running.world.app.mainWindow = window;
    QVERIFY(!square.target().board());
    hover(&square, onBody(square, 60));
    dragOn(&square, onBody(square, 60), onBody(square, 400));
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
}

void TestBoardSetSquareWindow::tapLeavesNothing()
{
    InstrumentWorld w;
    KtTriangleWidget square(w.app());
    const int stepsBefore = w.undoSteps();
    hover(&square, onBody(square));
    sendMouse(&square, QEvent::MouseButtonPress, onBody(square));
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 1);
    sendMouse(&square, QEvent::MouseButtonRelease, onBody(square));
    // The line never followed the pointer: it would be a dot at the page's origin.
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

KT_TEST(TestBoardSetSquareWindow)
#include "TestBoardSetSquareWindow.moc"
