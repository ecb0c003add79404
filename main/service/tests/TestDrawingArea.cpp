/*
 * Checks the screen arithmetic twice: first as plain DrawingArea functions fed with literal
 * rectangles, then through a SlideWorld, where the slide service measures the real primary screen
 * and passes the result to the board and the page. The table-driven tests pair a data slot, which
 * lays out inputs and expected rectangles, with a slot that computes and compares them. The later
 * tests take their expected values from the screen the tests run on, so no fixed resolution is
 * assumed there.
 */
#include "KtTestRegistry.h"

#include "testsupport/SlideServiceFixtures.h"
#include "service/DrawingArea.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/FakeWindowMetrics.h"

#include <QGraphicsItem>
#include <QScreen>
#include <QtTest>

// The drawing area and the page background rectangle of a screen, and the view kept around the
// page.
class TestDrawingArea : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls its partner once per row. The
    // column names and types set there must match the QFETCH lines, or the fetch fails at run
    // time.
    void fitAspect_data();
    void fitAspect();
    void rectangles_data();
    void rectangles();
    void authoredPageRect_data();
    void authoredPageRect();
    void serviceMeasuresTheScreen();
    void validSizeReachesBoardAndPage();
    void viewStaysAroundThePage();
};

// With inside true the result shrinks to fit: 1600 wide needs 1600 * 9 / 16 = 900 lines, and the
// spare 300 are split into 150 above and below. With inside false it grows to cover: 1200 lines
// need 2133.33 columns, so x becomes (1600 - 2133.33) / 2 = -266.67.
void TestDrawingArea::fitAspect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QRectF>("fitted");
    QTest::newRow("taller than 16:9, inside") << QRectF(0, 0, 1600, 1200) << true << QRectF(0, 150, 1600, 900);
    QTest::newRow("wider than 16:9, inside") << QRectF(10, 0, 2000, 900) << true << QRectF(210, 0, 1600, 900);
    QTest::newRow("taller, covering") << QRectF(0, 0, 1600, 1200) << false << QRectF(-266.6666667, 0, 2133.333333, 1200);
    QTest::newRow("empty stays") << QRectF() << true << QRectF();
}

void TestDrawingArea::fitAspect()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, inside);
    QFETCH(QRectF, fitted);
    const QRectF result = fitAspectRect(rect, 16.0 / 9.0, inside);
    // The covering row has endless fractions typed with a few digits, hence the tolerance instead
    // of an exact comparison.
    QVERIFY2(qAbs(result.x() - fitted.x()) < 1e-4 && qAbs(result.y() - fitted.y()) < 1e-4
                 && qAbs(result.width() - fitted.width()) < 1e-4 && qAbs(result.height() - fitted.height()) < 1e-4,
             qPrintable(QString("%1,%2 %3x%4").arg(result.x()).arg(result.y()).arg(result.width()).arg(result.height())));
}

// In a window the board is 1040 - 23 = 1017 lines, so the page is 1017 * 16 / 9 = 1808 wide and
// starts at (1920 - 1808) / 2 = 56. The drawing area then loses 94 more lines, giving 923. Full
// screen starts from 1080 without caption or task bar: 1080 - 94 = 986.
void TestDrawingArea::rectangles_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("scalingHeight");
    QTest::addColumn<QRectF>("valid");
    QTest::addColumn<QRectF>("background");
    // A 1920 x 1080 screen with a 40-pixel task bar and a 23-pixel caption. The toolbars' band is
    // kept below the drawing area only; the page reaches under the toolbars, over the whole board.
    const QRectF windowPage(56, 0, 1808, 1017);
    QTest::newRow("window on a 1080-line screen") << false << 1080 << QRectF(0, 0, 1920, 923) << windowPage;
    QTest::newRow("full screen: the page is the screen") << true << 1080 << QRectF(0, 0, 1920, 986)
                                                          << QRectF(0, 0, 1920, 1080);
    // The band grows with the scaling screen, 94 * 2160 / 1080 = 188, so 1017 - 188 = 829 remain.
    // It does not shrink below 94 for the 900-line row.
    QTest::newRow("2160-line scaling screen: 188 for the toolbars") << false << 2160 << QRectF(0, 0, 1920, 829)
                                                                   << windowPage;
    QTest::newRow("900-line scaling screen: still 94") << false << 900 << QRectF(0, 0, 1920, 923) << windowPage;
}

void TestDrawingArea::rectangles()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, scalingHeight);
    QFETCH(QRectF, valid);
    QFETCH(QRectF, background);
    DrawingArea::Screen screen;
    screen.available = QRect(0, 0, 1920, 1040);
    screen.full = QRect(0, 0, 1920, 1080);
    screen.fullScreen = fullScreen;
    screen.captionHeight = 23;
    screen.scalingScreenHeight = scalingHeight;
    QCOMPARE(DrawingArea::validRect(screen), valid);
    const QRectF page = DrawingArea::backgroundRect(screen);
    QVERIFY2(qAbs(page.x() - background.x()) < 0.01 && qAbs(page.y() - background.y()) < 0.01
                 && qAbs(page.width() - background.width()) < 0.01 && qAbs(page.height() - background.height()) < 0.01,
             qPrintable(QString("%1,%2 %3x%4").arg(page.x()).arg(page.y()).arg(page.width()).arg(page.height())));
}

// A stored rectangle already at the page ratio comes back untouched, with room for whole-pixel
// rounding: 1753 / 986 is slightly off 16:9 and still counts. Others are fitted inside, so 1024 x
// 674 becomes 1024 x 576 starting at y 49.
void TestDrawingArea::authoredPageRect_data()
{
    QTest::addColumn<QRectF>("stored");
    QTest::addColumn<QRectF>("page");
    QTest::newRow("a page area stays") << QRectF(83.56, 0, 1752.89, 986) << QRectF(83.56, 0, 1752.89, 986);
    QTest::newRow("a page area of whole pixels stays") << QRectF(84, 0, 1753, 986) << QRectF(84, 0, 1753, 986);
    QTest::newRow("a new page's drawing area: its page")
        << QRectF(0, 0, 1920, 986) << fitAspectRect(QRectF(0, 0, 1920, 986), DrawingArea::kPageRatio, true);
    QTest::newRow("taller than 16:9") << QRectF(0, 0, 1024, 674)
                                      << fitAspectRect(QRectF(0, 0, 1024, 674), DrawingArea::kPageRatio, true);
    QTest::newRow("none stays none") << QRectF() << QRectF();
}

void TestDrawingArea::authoredPageRect()
{
    QFETCH(QRectF, stored);
    QFETCH(QRectF, page);
    QCOMPARE(DrawingArea::authoredPageRect(stored), page);
}

void TestDrawingArea::serviceMeasuresTheScreen()
{
    Platform::FakeWindowMetrics caption(23);
    SlideWorld w;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRectF valid = w.slides->getCurrentResolutionValidRect();
    QCOMPARE(valid, QRectF(0, 0, available.width(), available.height() - 23 - 94));
    QVERIFY(!caption.asked.isEmpty());
    const QRectF board(0, 0, available.width(), available.height() - 23);
    // The page is fitted into the board before the 94 lines are taken off, unlike the drawing area
    // above.
    QCOMPARE(w.slides->getCurrentResolutionBackgroundItemRect(),
             fitAspectRect(board, double(DrawingArea::kPageRatio), true));
    QRectF asked;
    // The window answers through the reference argument and must agree with the service's own
    // getter.
    w.window->onNeedCurrentResolutionValidRect(asked);
    QCOMPARE(asked, valid);
}

void TestDrawingArea::validSizeReachesBoardAndPage()
{
    SlideWorld w;
    w.slides->updateValidSize();
    const QRectF valid = w.slides->getCurrentResolutionValidRect();
    // The board stores whole pixels, so the expected size is rounded, while the page's scene
    // rectangle is held against the unrounded one.
    QCOMPARE(w.board()->m_validRect, QRectF(0, 0, qRound(valid.width()), qRound(valid.height())));
    QVERIFY(w.page->sceneRect().contains(valid));
}

// After a window change the page background stays in view: the scene reaches past it by the
// board's margins, and the view is centred on it.
void TestDrawingArea::viewStaysAroundThePage()
{
    SlideWorld w;
    Board* board = w.board();
    w.window->show();
    board->resize(1000, 700);
    // A scene rectangle chosen without regard to the page, so the checks below depend on
    // adjustBackgroundPos replacing it.
    board->setSceneRect(QRectF(200, 100, 300, 200));
    w.slides->adjustBackgroundPos();
    const QRectF page = w.page->backgroundItem()->sceneBoundingRect();
    const QRectF scene = board->sceneRect();
    QVERIFY(scene.left() <= page.left());
    QVERIFY(scene.right() >= page.right());
    QVERIFY(scene.top() <= page.top());
    QVERIFY(scene.bottom() >= page.bottom());
    const QPointF centre = board->mapToScene(board->viewport()->rect().center());
    // The viewport centre is a whole pixel, so the mapped point may miss the exact page centre
    // slightly.
    QVERIFY(qAbs(centre.x() - page.center().x()) < 2);
}

KT_TEST(TestDrawingArea)
#include "TestDrawingArea.moc"
