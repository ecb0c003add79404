// The ruler on a board page: its sizes on each screen, its handles (move, turn about the zero mark,
// resize within its limits, close), the lines drawn along its edges (one announcement and one undo
// step each, kept m_margin from the ends, 5 pixels outside the edge, also when turned), its scale;
// and a picture of a page with the ruler and lines drawn along it.
#include "GeometryItemPage.h"
#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "pen/DrawingStateMgr.h"
#include "testsupport/ScreenShots.h"
#include "tools/ItemTools/VrRuler.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/Board.h"
#include "canvas/ElementStyle.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QGraphicsSvgItem>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The ruler with its design sizes readable.
class MeasuredRuler : public VrRuler
{
public:
    using VrAbstractDrawRuler::m_arcUnitsPerDegree;
    using VrAbstractDrawRuler::m_closeItem;
    using VrAbstractDrawRuler::m_halfMargin;
    using VrAbstractDrawRuler::m_margin;
    using VrAbstractDrawRuler::m_rotateMarkRadius;
    using VrAbstractDrawRuler::m_tickSpacing;
};

// The shared geometry-item page with the ruler as its item.
struct RulerPage : GeometryItemPage<MeasuredRuler>
{
    using GeometryItemPage::GeometryItemPage;

    // The end points of the only line, in the ruler's coordinates.
    QLineF lineOnRuler() const
    {
        // The page must hold a line already: value(0) of an empty list is a null pointer, which is
        // dereferenced here. The callers check the count first.
        const QLineF line = lines().value(0)->line();
        // Mapped back from the page, so a test can expect the same numbers whether the ruler is
        // turned or not.
        return QLineF(ruler->mapFromScene(line.p1()), ruler->mapFromScene(line.p2()));
    }

    // Another name for the base's guarded pointer, not a copy: it turns null when the ruler is
    // deleted, which closeHandle relies on.
    QPointer<MeasuredRuler>& ruler = item;
};

bool same(const QPointF& a, const QPointF& b)
{
    // Mapping to the page and back leaves small rounding errors, so points count as equal within a
    // hundredth of a pixel.
    return QLineF(a, b).length() < 0.01;
}

} // namespace

// Each test sets up its DesignScreen before the ruler, whose sizes come from the screen.
// RulerPage's drag and mouse take points in the ruler's coordinates, while sendViewMouse takes
// page points; the latter is used where the ruler moves or turns under the pointer.
class TestBoardRuler : public QObject
{
    Q_OBJECT

private slots:
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void handleRectanglesAtTheDesignSize();
    void lineAlongTheNearerEdge_data();
    void lineAlongTheNearerEdge();
    void lineAlongATurnedRuler();
    void oneAnnouncementAndOneUndoStepPerLine();
    void pressWithoutADragLeavesNothing();
    void resizeStopsAtItsLimits();
    void moveKeepsTheGrabbedPointUnderThePointer();
    void rotateTurnsAboutTheZeroMark();
    void closeHandle_data();
    void closeHandle();
    void scaleAtTheDesignLength_data();
    void scaleAtTheDesignLength();
};

void TestBoardRuler::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("rotateMarkRadius");
    QTest::addColumn<int>("halfMargin");
    QTest::addColumn<qreal>("handleScale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 10 << 15 << 5 << 1.0 << QSize(500, 96) << 200 << 35000;
    // 1366 / 1920 is about 0.71, but the factor does not go below 1, so this row expects the same
    // numbers as the one above.
    QTest::newRow("1366 x 768, never below the design") << QRect(0, 0, 1366, 768) << 10 << 15 << 5 << 1.0
                                                         << QSize(500, 96) << 200 << 35000;
    // The factor is 4 / 3 and whole sizes are cut, not rounded: 500 * 4 / 3 = 666.67 gives 666 and
    // 5 * 4 / 3 = 6.67 gives 6. The handle scale is divided in floats because a double 4 / 3
    // differs from it by more than QCOMPARE allows.
    QTest::newRow("2560 x 1440, the factor in single precision")
        << QRect(0, 0, 2560, 1440) << 13 << 20 << 6 << qreal(2560.0f / 1920.0f) << QSize(666, 128) << 266 << 46666;
    // 1920 / 1200 = 1.6 is narrower than 16:9, so the factor is 1200 / 1080 = 1.11, not 1920 /
    // 1920 = 1. Cut again: 15 * 1.11 = 16.67 gives 16.
    QTest::newRow("1920 x 1200, below 16:9 the height factor")
        << QRect(0, 0, 1920, 1200) << 11 << 16 << 5 << qreal(1200.0f / 1080.0f) << QSize(555, 106) << 222 << 38888;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 20 << 30 << 10 << 2.0 << QSize(1000, 192) << 400 << 70000;
}

void TestBoardRuler::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(int, margin);
    QFETCH(int, rotateMarkRadius);
    QFETCH(int, halfMargin);
    QFETCH(qreal, handleScale);
    QFETCH(QSize, size);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    DesignScreen design(screen);
    // MeasuredRuler rather than VrRuler, because the sizes compared below need its using
    // declarations to be readable.
    MeasuredRuler ruler;
    QCOMPARE(ruler.m_margin, margin);
    QCOMPARE(ruler.m_rotateMarkRadius, rotateMarkRadius);
    QCOMPARE(ruler.m_halfMargin, halfMargin);
    QCOMPARE(ruler.m_arcUnitsPerDegree, 16);
    // This stays at the design's 4 on a large screen too, though the marks are then 8 apart, as
    // scaleAtTheDesignLength shows. It is not the spacing on the screen.
    QCOMPARE(ruler.m_tickSpacing, 4);
    QCOMPARE(ruler.m_closeItem->scale(), handleScale);
    // toSize() rounds, so 666 here means that the ruler's own width was cut already; 666.67 would
    // come out as 667.
    QCOMPARE(ruler.rect().size().toSize(), size);
    QCOMPARE(ruler.minLength(), minLength);
    QCOMPARE(ruler.maxLength(), maxLength);
    // What every geometry item shares.
    QCOMPARE(ruler.type(), 65549);
    QCOMPARE(ruler.data(10).toString(), QStringLiteral("Ruler"));
    QVERIFY(!(ruler.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(ruler.flags() & QGraphicsItem::ItemIsMovable);
    for (QGraphicsItem* handle : ruler.childItems())
        QCOMPARE(handle->data(1).toInt(), 1000);
    // The loop above would pass with no handles at all, so their number is checked as well.
    QCOMPARE(ruler.childItems().size(), 4);
}

void TestBoardRuler::handleRectanglesAtTheDesignSize()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrRuler ruler;
    // The handles' centres lie on the middle line, y = 34 + 14 = 48, at x = 30, 98 and 456. Later
    // tests press at these points, so they must change along with the rectangles.
    QCOMPARE(ruler.closeRect(), QRectF(16, 34, 28, 28));
    QCOMPARE(ruler.moveRect(), QRectF(84, 34, 28, 28));
    QCOMPARE(ruler.rotateRect(), QRectF(442, 34, 28, 28));
    // The resize handle is a strip over the full height, from 483 to the ruler's end at 500.
    QCOMPARE(ruler.resizeRect(), QRectF(483, 0, 17, 96));
    // The zero mark sits on the top edge, one margin of 10 in from the end.
    QCOMPARE(ruler.originPoint(), QPointF(10, 0));
}

void TestBoardRuler::lineAlongTheNearerEdge_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("expected");
    // The ruler is 96 high, so y = 48 is the middle and still counts as the top half; the line
    // lies 5 above the edge, at -5.
    QTest::newRow("on the middle line: the top edge") << QPointF(200, 48) << QPointF(400, 48)
                                                      << QLineF(200, -5, 400, -5);
    // One pixel lower the bottom edge is taken, and the line lies at 96 + 5 = 101.
    QTest::newRow("below the middle: the bottom edge") << QPointF(200, 49) << QPointF(400, 80)
                                                       << QLineF(200, 101, 400, 101);
    // A press at x = 3 is left of the close handle, which begins at 16, so it draws; its start is
    // moved in to the margin at 10.
    QTest::newRow("3 pixels from the end: starts at the margin") << QPointF(3, 60) << QPointF(300, 60)
                                                                  << QLineF(10, 101, 300, 101);
    // The far limit is the length less the margin, 500 - 10 = 490.
    QTest::newRow("dragged past the far end: stops at the margin") << QPointF(300, 20) << QPointF(700, 20)
                                                                    << QLineF(300, -5, 490, -5);
    // The press settles the edge: a pointer that ends far below the ruler still draws along the
    // top, and only its x counts.
    QTest::newRow("dragged off the ruler: stays on its edge") << QPointF(300, 20) << QPointF(250, 300)
                                                               << QLineF(300, -5, 250, -5);
}

void TestBoardRuler::lineAlongTheNearerEdge()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QLineF, expected);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    page.drag(from, to);
    QCOMPARE(page.lines().size(), 1);
    const QLineF drawn = page.lineOnRuler();
    // Both ends are compared in the order they were drawn, so a line drawn right to left must also
    // run from 300 to 250.
    QVERIFY2(same(drawn.p1(), expected.p1()) && same(drawn.p2(), expected.p2()),
             qPrintable(QString("%1,%2 to %3,%4").arg(drawn.x1()).arg(drawn.y1()).arg(drawn.x2()).arg(drawn.y2())));
    QCOMPARE(ElementStyle::lineColor(page.lines().first()), std::optional<QColor>(QColor(0, 120, 0)));
}

void TestBoardRuler::lineAlongATurnedRuler()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    page.ruler->setPos(400, 50);
    // From here the ruler's x axis points down the page and its y axis to the left.
    page.ruler->rotateBy(90);
    // These are still the ruler's coordinates, so the expected ends are the same as for a ruler
    // that is not turned.
    page.drag(QPointF(100, 20), QPointF(350, 30));
    QCOMPARE(page.lines().size(), 1);
    const QLineF drawn = page.lineOnRuler();
    QVERIFY(same(drawn.p1(), QPointF(100, -5)) && same(drawn.p2(), QPointF(350, -5)));
    // On the page the line runs down the turned ruler's edge, 5 pixels outside it.
    const QLineF onPage = page.lines().first()->line();
    // Equal x at both ends means that the line is upright, and its length is 350 - 100 = 250.
    QVERIFY(qAbs(onPage.x1() - onPage.x2()) < 0.01);
    QVERIFY(qAbs(onPage.length() - 250) < 0.01);
    // A quarter turn takes the ruler's (x, y) to (-y, x), so 5 above the top edge becomes 5 to the
    // right of it on the page.
    QVERIFY(qAbs(onPage.x1() - (page.ruler->mapToScene(QPointF(0, 0)).x() + 5)) < 0.01);
}

void TestBoardRuler::oneAnnouncementAndOneUndoStepPerLine()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    // Press, moves and release are sent one by one, so the page can be looked at halfway through
    // the drag.
    page.mouse(QEvent::MouseButtonPress, QPointF(200, 20));
    page.mouse(QEvent::MouseMove, QPointF(300, 20));
    // The line shows while it is drawn; the document hears of it at the release.
    QCOMPARE(page.lines().size(), 1);
    QCOMPARE(announced.count(), 0);
    QVERIFY(!page.board.undoManager()->canUndo());
    // A further move makes the same line longer; it must not add a second one, which the list in
    // the announcement shows.
    page.mouse(QEvent::MouseMove, QPointF(350, 20));
    page.mouse(QEvent::MouseButtonRelease, QPointF(350, 20));
    QCOMPARE(announced.count(), 1);
    // The signal's second argument is the list of added elements and holds just this line.
    QCOMPARE(announced.first().at(1).value<QList<IElement*>>(), QList<IElement*>({page.lines().first()}));
    // The second line runs along the other edge, as y = 80 is below the middle, and gets its own
    // announcement and undo step.
    page.drag(QPointF(100, 80), QPointF(200, 80));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(page.lines().size(), 2);
    page.board.undoManager()->undo(1);
    QCOMPARE(page.lines().size(), 1);
    page.board.undoManager()->undo(1);
    QCOMPARE(page.lines().size(), 0);
    QVERIFY(!page.board.undoManager()->canUndo());
    // Both steps are put back in one call, which needs the undone lines to be still there to
    // restore.
    page.board.undoManager()->redo(2);
    QCOMPARE(page.lines().size(), 2);
}

void TestBoardRuler::pressWithoutADragLeavesNothing()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    // No move comes between press and release, so there must be no line of length zero, no
    // announcement and no empty undo step.
    page.mouse(QEvent::MouseButtonPress, QPointF(200, 20));
    page.mouse(QEvent::MouseButtonRelease, QPointF(200, 20));
    QCOMPARE(page.lines().size(), 0);
    QCOMPARE(announced.count(), 0);
    QVERIFY(!page.board.undoManager()->canUndo());
    // The next drag draws as usual.
    page.drag(QPointF(200, 20), QPointF(260, 20));
    // The press before must leave no state behind that would hinder this drag.
    QCOMPARE(page.lines().size(), 1);
}

void TestBoardRuler::resizeStopsAtItsLimits()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    // x = 490 lies in the resize strip, 483 to 500. The pointer asks for a negative length and the
    // ruler stops at its least, 200.
    page.drag(QPointF(490, 48), QPointF(-800, 48));
    QCOMPARE(page.ruler->rect(), QRectF(0, 0, 200, 96));
    QVERIFY(page.lines().isEmpty());
    // The strip has moved with the end and now begins at 183, so the press at 190 still hits it.
    // The length stops at 35000.
    page.drag(QPointF(190, 48), QPointF(90000, 48), 1);
    QCOMPARE(page.ruler->rect(), QRectF(0, 0, 35000, 96));
    // The length changes by the pointer's travel, not to its position: 500 to the left takes 35000
    // to 34500.
    page.drag(QPointF(34990, 48), QPointF(34490, 48));
    QCOMPARE(page.ruler->rect(), QRectF(0, 0, 34500, 96));
    // The scale follows the length.
    QCOMPARE(page.ruler->scaleMarks(QFontMetrics(page.ruler->scaleFont())).size(), int((34500 - 15) / 4));
}

void TestBoardRuler::moveKeepsTheGrabbedPointUnderThePointer()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    // Kept as a page point before the first move, because the same ruler point lies elsewhere on
    // the page once the ruler has moved.
    const QPointF grabbed = page.ruler->mapToScene(QPointF(98, 48));
    page.mouse(QEvent::MouseButtonPress, QPointF(98, 48));
    for (int i = 1; i <= 4; ++i)
        sendViewMouse(&page.board, QEvent::MouseMove, grabbed + QPointF(30 * i, 20 * i));
    // The four moves end 120 to the right and 80 down from the press, which takes the ruler from
    // (100, 100) to (220, 180).
    QCOMPARE(page.ruler->pos(), QPointF(220, 180));
    QVERIFY(same(page.ruler->mapToScene(QPointF(98, 48)), grabbed + QPointF(120, 80)));
    // The ruler has followed the pointer, so its point (98, 48) is again where the pointer is.
    page.mouse(QEvent::MouseButtonRelease, QPointF(98, 48));
    QVERIFY(page.lines().isEmpty());
    // Moving the ruler is no change to the document and leaves nothing to undo.
    QVERIFY(!page.board.undoManager()->canUndo());
}

void TestBoardRuler::rotateTurnsAboutTheZeroMark()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    // Taken before the turn, as the place on the page that must stay where it is.
    const QPointF zero = page.ruler->mapToScene(page.ruler->originPoint());
    // From the rotate handle a quarter turn about the zero mark, clockwise on the screen.
    const QPointF arm = page.ruler->mapToScene(QPointF(456, 48)) - zero;
    page.mouse(QEvent::MouseButtonPress, QPointF(456, 48));
    // Declared outside the loop because the release has to come at the last position.
    QPointF at;
    for (double degrees : {20.0, 45.0, 70.0, 90.0}) {
        // Each position is worked out from the first arm and a whole angle, so no error adds up
        // from step to step.
        at = zero + QTransform().rotate(degrees).map(arm);
        sendViewMouse(&page.board, QEvent::MouseMove, at);
    }
    sendViewMouse(&page.board, QEvent::MouseButtonRelease, at);
    QVERIFY(QLineF(page.ruler->mapToScene(page.ruler->originPoint()), zero).length() < 0.5);
    // The top edge runs to the right before the turn. QLineF::angle counts counterclockwise, so
    // pointing straight down after a clockwise quarter turn reads 270, not 90.
    const QLineF topEdge(page.ruler->mapToScene(QPointF(10, 0)), page.ruler->mapToScene(QPointF(110, 0)));
    QVERIFY2(qAbs(topEdge.angle() - 270) < 2, qPrintable(QString::number(topEdge.angle())));
    QVERIFY(page.lines().isEmpty());
}

void TestBoardRuler::closeHandle_data()
{
    QTest::addColumn<QPointF>("pressAt");
    QTest::addColumn<int>("lines");
    // Press and release both lie at the close handle's centre.
    QTest::newRow("a click on the close handle draws nothing") << QPointF(30, 48) << 0;
    // The release on the close handle closes the ruler although the press was on its body. The
    // line drawn on the way must still be finished, announced and made an undo step.
    QTest::newRow("a line drawn up to the close handle is kept") << QPointF(300, 40) << 1;
}

void TestBoardRuler::closeHandle()
{
    QFETCH(QPointF, pressAt);
    QFETCH(int, lines);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    page.drag(pressAt, QPointF(30, 48));
    // Closing takes the ruler off the page at once, but the object lives until its deferred delete
    // is carried out.
    QVERIFY(page.ruler);
    QVERIFY(!page.ruler->scene());
    QCOMPARE(page.lines().size(), lines);
    QCOMPARE(announced.count(), lines);
    QCOMPARE(page.board.undoManager()->canUndo(), lines > 0);
    // There is no running event loop here, so the waiting delete is carried out by hand; the
    // guarded pointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page.ruler);
}

void TestBoardRuler::scaleAtTheDesignLength_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("spacing");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 4;
    QTest::newRow("3840 x 2160: twice as far apart, the same lengths") << QRect(0, 0, 3840, 2160) << 8;
}

void TestBoardRuler::scaleAtTheDesignLength()
{
    QFETCH(QRect, screen);
    QFETCH(int, spacing);
    DesignScreen design(screen);
    VrRuler ruler;
    const QFontMetrics metrics(ruler.scaleFont());
    const QVector<VrRuler::ScaleMark> marks = ruler.scaleMarks(metrics);
    // (500 - 15) / 4 = 121.25, cut to 121, so mark 120 is the last; twice the size gives the same
    // number of marks.
    QCOMPARE(marks.size(), 121);
    QStringList numbers;
    for (int i = 0; i < marks.size(); ++i) {
        // The last mark lies at 10 + 120 * 4 = 490, or at 20 + 120 * 8 = 980 on the large screen,
        // one margin before the end in both.
        QCOMPARE(marks[i].x, ruler.originPoint().x() + i * spacing);
        // Tens are asked for before fives, because a multiple of 10 is a multiple of 5 as well.
        // The lengths do not grow with the screen.
        QCOMPARE(marks[i].length, i % 10 == 0 ? 15 : i % 5 == 0 ? 10 : 5);
        // A negative number stands for a mark without one; the numbers 0 to 12 belong to every
        // tenth mark.
        if (marks[i].number >= 0)
            numbers << QString::number(marks[i].number);
    }
    // The last number is drawn only while half of it stays inside the ruler's end.
    const bool lastFits = marks.last().x + metrics.horizontalAdvance("12") / 2.0 < ruler.rect().width();
    // Whether the 12 fits depends on the width of the font in use, so the expected list is built
    // from the same metrics that the marks were made with.
    QCOMPARE(numbers, QString("0 1 2 3 4 5 6 7 8 9 10 11%1").arg(lastFits ? " 12" : "").split(' '));
}

KT_TEST(TestBoardRuler)

// A page with the ruler and lines drawn along both edges, as a person sees it.
class TestBoardRulerScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // The lines are drawn by the same drags as in the tests above, with a new pen before the
    // second and third, so each shows its own colour and width.
    void rulerWithLines();
};

void TestBoardRulerScreenshot::rulerWithLines()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_tool_results_screens entry takes this picture.");
    DesignScreen design(QRect(0, 0, 1920, 1080));
    RulerPage page(Q_CANVAS_ENUM::Mode_Select, QSize(900, 600));
    page.board.setBackgroundBrush(Qt::white);
    page.board.move(0, 0);
    page.board.show();
    // The window must be on the screen before the drags and the picture, as the shot is taken from
    // the screen area it covers.
    QVERIFY(QTest::qWaitForWindowExposed(&page.board, KtTests::kWaitMs));
    page.drag(QPointF(40, 30), QPointF(420, 30));
    DrawingStateMgr::instance()->normal().pen = QPen(QColor(200, 30, 30), 3);
    // y = 70 is below the middle, so this line goes along the bottom edge.
    page.drag(QPointF(60, 70), QPointF(300, 70));
    // Turned, and drawn along again.
    page.ruler->setPos(300, 300);
    // A negative angle turns counterclockwise, so the far end rises. The drag that follows still
    // uses the ruler's own coordinates.
    page.ruler->rotateBy(-30);
    DrawingStateMgr::instance()->normal().pen = QPen(QColor(30, 30, 200), 4);
    page.drag(QPointF(120, 20), QPointF(480, 20));
    // Checked before the picture is taken, so it is not made of a page that lacks a line.
    QCOMPARE(page.lines().size(), 3);
    shootScreenArea(QRect(page.board.mapToGlobal(QPoint(0, 0)), page.board.size()), "board_ruler_with_lines.png");
}

KT_TEST(TestBoardRulerScreenshot)
#include "TestBoardRuler.moc"
