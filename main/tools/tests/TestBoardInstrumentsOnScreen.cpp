// The board's instrument windows on a real X server over the running main window: real pointer
// input hovers over the ruler and drags along its edge, the page holds the one line under the
// pointer's path, the saved document keeps it and one undo takes it away; and pictures of the
// five windows over the board for a person to look at.
#include "pen/DrawingStateMgr.h"
#include "InstrumentWindows.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "XTestScreen.h"
#include "testsupport/ScreenShots.h"

#include "tools/math/KtCompassWidget.h"
#include "tools/math/KtProtractorWidget.h"
#include "tools/math/KtRulerWidget.h"
#include "tools/math/KtTriangleWidget.h"
#include "tools/math/ktcompasses.h"

#include "canvas/LineFigureElement.h"
#include "canvas/UndoManager.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

// Both tests skip unless Qt runs on the xcb platform. The first draws along the ruler's edge in
// one main window, saves, and opens the package in a second main window started after the first is
// gone; only the package path and its temporary directory pass between them. The second keeps one
// main window and gives each instrument its own block, so a window is destroyed before the next is
// shown and each picture holds one instrument.
class TestBoardInstrumentsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void rulerDrawsUnderRealPointer();
    void pictures();
};

void TestBoardInstrumentsOnScreen::rulerDrawsUnderRealPointer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_instruments_screens entry runs it.");
    XTestScreen screen;
    QVERIFY(screen.available());
    // Declared outside the block below, because the package must outlive the first main window and
    // still be there when the second opens it.
    QTemporaryDir keep;
    const QString package = keep.filePath("Ruled");
    {
        InstrumentWorld w;
        KtRulerWidget ruler(w.app());
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler, KtTests::kWaitMs));
        const int stepsBefore = w.undoSteps();
        // Both points lie inside the ruler's body, 12 and 16 pixels below its top, so the
        // pointer's path slopes by 4 pixels while the line is expected to come out level.
        const QPoint from = ruler.mapToGlobal(ruler.bodyRect().topLeft() + QPoint(60, 12));
        const QPoint to = ruler.mapToGlobal(ruler.bodyRect().topLeft() + QPoint(380, 16));
        // Starting 4 pixels higher makes the next call a real movement, even if the pointer
        // already rested on the starting point.
        screen.moveTo(from - QPoint(0, 4));
        screen.moveTo(from);
        QTRY_VERIFY_WITH_TIMEOUT(ruler.isArmed(), KtTests::kWaitMs);
        screen.drag(from, to, 12);
        QTRY_COMPARE_WITH_TIMEOUT(w.running.elements<LineFigureElement>().size(), 1, KtTests::kWaitMs);
        // A line on the page doesn't prove that the stroke has ended, so the end points are read
        // only once the ruler has let go of it.
        QTRY_VERIFY_WITH_TIMEOUT(!ruler.currentLine(), KtTests::kWaitMs);
        const QLineF line = w.running.elements<LineFigureElement>().first()->line();
        // The line's centre lies half a pen width above the body's top, so the stroke rests on the
        // edge: a 6 pixel pen gives top - 3, and integer division makes a 5 pixel pen give top -
        // 2.
        const int y = ruler.mapToGlobal(QPoint(0, ruler.bodyRect().top() - DrawingStateMgr::instance()->normal().pen.width() / 2)).y();
        QVERIFY(nearPoint(w.onScreen(line.p1()), QPoint(from.x(), y)));
        QVERIFY(nearPoint(w.onScreen(line.p2()), QPoint(to.x(), y)));
        // The whole drag must be one step, or undo(1) below would not take the line away
        // completely.
        QCOMPARE(w.undoSteps(), stepsBefore + 1);
        w.running.world.window->savePath = package;
        // Saving comes before the undo; the other way round the package would hold an empty page.
        QVERIFY(w.running.world.window->saveDocument(false));
        w.board()->undoManager()->undo(1);
        QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    }
    MainWindowWorld world;
    world.start(false);
    {
        MessageBoxAnswers none({QMessageBox::Ok});
        world.window->setOpenRunFilePath(package + ".KTF", false);
        QCOMPARE(none.texts, QStringList());
    }
    QCOMPARE(elementsOf<LineFigureElement>(world.window->getBoard()->currentSlide()).size(), 1);
}

void TestBoardInstrumentsOnScreen::pictures()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_instruments_screens entry takes these pictures.");
    InstrumentWorld w;
    // Taken in screen coordinates, since the instruments are windows of their own above the board
    // and a picture of the board widget alone would lack them.
    const QRect board(w.board()->mapToGlobal(QPoint(0, 0)), w.board()->size());
    {
        KtRulerWidget ruler(w.app());
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler, KtTests::kWaitMs));
        shootScreenArea(board, "board_ruler_window.png");
    }
    {
        KtCompassWidget compass(w.app(), nullptr);
        compass.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compass, KtTests::kWaitMs));
        shootScreenArea(board, "board_compass_window.png");
    }
    {
        KtTriangleWidget square(w.app());
        square.show();
        QVERIFY(QTest::qWaitForWindowExposed(&square, KtTests::kWaitMs));
        shootScreenArea(board, "board_set_square_window.png");
    }
    {
        KtProtractorWidget protractor(w.app());
        protractor.setMarkerAngle(60);
        protractor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&protractor, KtTests::kWaitMs));
        shootScreenArea(board, "board_protractor_window.png");
    }
    {
        KtCompasses compasses(w.app(), false);
        // Opened a little, so that both legs and the radius show.
        const QPolygonF band = compasses.spreadZone();
        // A point inside the band, 0.6 along one side and half way along the adjoining one:
        // corners (0,0), (100,0), (100,40), (0,40) would give (60,20).
        const QPoint grip = (band[0] + (band[1] - band[0]) * 0.6 + (band[3] - band[0]) * 0.5).toPoint();
        dragOn(&compasses, grip, grip + QPoint(240, 0));
        compasses.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compasses, KtTests::kWaitMs));
        shootScreenArea(board, "board_drawing_compasses_window.png");
    }
}

KT_TEST(TestBoardInstrumentsOnScreen)
#include "TestBoardInstrumentsOnScreen.moc"
