// The set square on a board page: its vertices and cut-out in the four orientations, the scale
// and where it stops, the flips (the scale reverses, the turn stays), the resize corners and their
// minima with the right angle kept in place, the lines drawn along the graduated leg (whole-unit
// starts, one announcement and one undo step each, nothing left by a click or a button), and the
// hit area that leaves the cut-out to what lies under it.
#include "GeometryItemPage.h"
#include "KtTestRegistry.h"
#include "tools/ItemTools/VrTriangle.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/ElementStyle.h"
#include "canvas/UndoManager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using TrianglePage = GeometryItemPage<VrTriangle>;

bool same(const QPointF& a, const QPointF& b, qreal within = 0.01)
{
    return QLineF(a, b).length() < within;
}

QPointF centroid(const QPolygonF& p)
{
    return (p[0] + p[1] + p[2]) / 3;
}

qreal distanceToLine(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QLineF l(a, b);
    return std::abs((b.x() - a.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (b.y() - a.y())) / l.length();
}

QFontMetricsF scaleMetrics(const VrTriangle& t)
{
    return QFontMetricsF(t.scaleFont());
}

} // namespace

class TestBoardSetSquare : public QObject
{
    Q_OBJECT

private slots:
    void newSetSquareAtTheDesignSize();
    void orientations_data();
    void orientations();
    void scaleStopsBeforeTheHypotenuse();
    void flipsMirrorInsideTheSameRectangle_data();
    void flipsMirrorInsideTheSameRectangle();
    void cutOutIsNotPartOfTheItem();
    void resizeStopsAtItsMinima_data();
    void resizeStopsAtItsMinima();
    void lineAlongTheGraduatedLeg();
    void lineStartsOnWholeUnits();
    void clickOrButtonsDrawNothing();
    void lineDroppedWithoutABoard();
};

void TestBoardSetSquare::newSetSquareAtTheDesignSize()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrTriangle t;
    QCOMPARE(t.type(), 65549);
    QCOMPARE(t.data(10).toString(), QStringLiteral("Triangle"));
    QCOMPARE(t.orientation(), 2);
    QCOMPARE(t.outer()[0], QPointF(0, 300));
    QCOMPARE(t.outer()[1], QPointF(0, 0));
    QCOMPARE(t.outer()[2], QPointF(550, 0));
    QVERIFY(same(t.inner()[0], QPointF(70, 182.08)));
    QCOMPARE(t.inner()[1], QPointF(70, 70));
    QVERIFY(same(t.inner()[2], QPointF(275.48, 70)));
    QVERIFY(same(t.gradientStart(), QPointF(309.00, 131.45)));
    QCOMPARE(t.originPoint(), QPointF(10, 0));
    QCOMPARE(t.minWidth(), 380);
    QCOMPARE(t.minHeight(), 245);
    // The handle pictures stand on their rectangles: the column beside the upright leg, the rotate
    // handle on the graduated leg's band.
    QList<QPointF> handles;
    for (QGraphicsItem* child : t.childItems())
        handles.append(child->pos());
    for (const QRectF& r : {t.closeRect(), t.vflipRect(), t.hflipRect(), t.moveRect(), t.rotateRect()})
        QVERIFY2(handles.contains(r.topLeft()), qPrintable(QStringLiteral("no handle at %1, %2").arg(r.x()).arg(r.y())));
    QCOMPARE(t.closeRect(), QRectF(37, 75, 28, 28));
    QVERIFY(std::abs(t.rotateRect().x() - 295.48) < 0.01);
    QCOMPARE(t.rotateRect().y(), 37.0);
    // The pen is kept as given, without limits.
    t.setPen(Qt::red, 900);
    QCOMPARE(t.penWidth(), 900);
    QCOMPARE(t.penColor(), QColor(Qt::red));
}

void TestBoardSetSquare::orientations_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPointF>("rightAngle");
    QTest::addColumn<QPointF>("zero");
    // Which way the scale runs along x and which way its ticks point along y.
    QTest::addColumn<int>("along");
    QTest::addColumn<int>("tickDirection");
    QTest::newRow("0 bottom left") << 0 << QPointF(0, 300) << QPointF(10, 300) << 1 << -1;
    QTest::newRow("1 bottom right") << 1 << QPointF(550, 300) << QPointF(540, 300) << -1 << -1;
    QTest::newRow("2 top left") << 2 << QPointF(0, 0) << QPointF(10, 0) << 1 << 1;
    QTest::newRow("3 top right") << 3 << QPointF(550, 0) << QPointF(540, 0) << -1 << 1;
}

void TestBoardSetSquare::orientations()
{
    QFETCH(int, orientation);
    QFETCH(QPointF, rightAngle);
    QFETCH(QPointF, zero);
    QFETCH(int, along);
    QFETCH(int, tickDirection);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrTriangle t;
    t.setOrientation(orientation);
    QCOMPARE(t.polygon().boundingRect(), QRectF(0, 0, 550, 300));
    QCOMPARE(t.outer()[1], rightAngle);
    QCOMPARE(t.originPoint(), zero);
    // The cut-out lies 70 inside every side.
    const auto& p = t.outer();
    const auto& q = t.inner();
    QCOMPARE(std::abs(q[1].x() - p[1].x()), 70.0);
    QCOMPARE(std::abs(q[1].y() - p[1].y()), 70.0);
    QVERIFY(std::abs(distanceToLine(q[0], p[0], p[2]) - 70) < 0.01);
    QVERIFY(std::abs(distanceToLine(q[2], p[0], p[2]) - 70) < 0.01);
    const QVector<VrTriangle::ScaleMark> marks = t.scaleMarks(scaleMetrics(t));
    QVERIFY(marks.size() > 2);
    QCOMPARE(marks[0].x, int(zero.x()));
    QCOMPARE(marks[1].x - marks[0].x, 4 * along);
    QCOMPARE(marks[0].tipY - int(zero.y()), 15 * tickDirection);
    QCOMPARE(marks[0].number, 0);
    QCOMPARE(marks[10].number, 1);
}

void TestBoardSetSquare::scaleStopsBeforeTheHypotenuse()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrTriangle t;
    const QVector<VrTriangle::ScaleMark> marks = t.scaleMarks(scaleMetrics(t));
    // Tick 130 (15 long) would reach the hypotenuse: 129 at x = 526 is the last.
    QCOMPARE(marks.size(), 130);
    QCOMPARE(marks.last().x, 526);
    // Numbers near the far end would cross the hypotenuse and are left out; the ticks go on.
    QVERIFY(marks[120].number == -1 || marks[120].number == 12);
    QCOMPARE(marks[100].number, 10);
}

void TestBoardSetSquare::flipsMirrorInsideTheSameRectangle_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("expected");
    QTest::newRow("horizontal: the zero to the right") << true << 3;
    QTest::newRow("vertical: the graduated leg to the bottom") << false << 0;
}

void TestBoardSetSquare::flipsMirrorInsideTheSameRectangle()
{
    QFETCH(bool, horizontal);
    QFETCH(int, expected);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    page.item->rotateBy(20);
    const QTransform turned = page.item->transform();
    const QPointF at = (horizontal ? page.item->hflipRect() : page.item->vflipRect()).center();
    page.click(at);
    QCOMPARE(page.item->orientation(), expected);
    QCOMPARE(page.item->transform(), turned);
    QCOMPARE(page.item->pos(), QPointF(100, 100));
    QCOMPARE(page.item->polygon().boundingRect(), QRectF(0, 0, 550, 300));
    QVERIFY(page.lines().isEmpty());
    page.click((horizontal ? page.item->hflipRect() : page.item->vflipRect()).center());
    QCOMPARE(page.item->orientation(), 2);
}

void TestBoardSetSquare::cutOutIsNotPartOfTheItem()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    const QPointF hole = centroid(QPolygonF({page.item->inner()[0], page.item->inner()[1], page.item->inner()[2]}));
    QVERIFY(!page.item->contains(hole));
    QVERIFY(!page.slide->items(page.item->mapToScene(hole)).contains(page.item.data()));
    QVERIFY(page.item->contains(QPointF(200, 35)));
    // A drag in the cut-out draws nothing along the set square.
    page.drag(hole, hole + QPointF(60, 0));
    QVERIFY(page.lines().isEmpty());
}

void TestBoardSetSquare::resizeStopsAtItsMinima_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("widthCorner");
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("width, right angle left") << 2 << true << QPointF(-400, 0) << QSizeF(380, 300);
    QTest::newRow("width, right angle right") << 3 << true << QPointF(400, 0) << QSizeF(380, 300);
    QTest::newRow("width grows") << 0 << true << QPointF(100, 0) << QSizeF(650, 300);
    QTest::newRow("height, leg at the top") << 2 << false << QPointF(0, -200) << QSizeF(550, 245);
    QTest::newRow("height, leg at the bottom") << 1 << false << QPointF(0, 200) << QSizeF(550, 245);
    QTest::newRow("height grows") << 0 << false << QPointF(0, -50) << QSizeF(550, 350);
}

void TestBoardSetSquare::resizeStopsAtItsMinima()
{
    QFETCH(int, orientation);
    QFETCH(bool, widthCorner);
    QFETCH(QPointF, drag);
    QFETCH(QSizeF, size);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    page.item->setOrientation(orientation);
    const QPointF rightAngle = page.item->mapToScene(page.item->outer()[1]);
    const QPointF from = centroid(widthCorner ? page.item->widthCorner() : page.item->heightCorner()).toPoint();
    page.drag(from, from + drag);
    QCOMPARE(page.item->polygon().boundingRect().size(), size);
    QCOMPARE(page.item->orientation(), orientation);
    QVERIFY(same(page.item->mapToScene(page.item->outer()[1]), rightAngle));
    QVERIFY(page.lines().isEmpty());
}

void TestBoardSetSquare::lineAlongTheGraduatedLeg()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    // Pressed on the graduated leg's band, dragged past the leg's far end and across the frame.
    page.drag(QPointF(200, 40), QPointF(700, 250));
    QCOMPARE(page.lines().size(), 1);
    LineFigureElement* line = page.lines().first();
    // 5 outside the top edge, kept 10 from the far end.
    QCOMPARE(line->line().p1(), QPointF(300, 95));
    QVERIFY(same(line->line().p2(), QPointF(640, 95)));
    QCOMPARE(ElementStyle::lineColor(line), std::optional<QColor>(QColor(0, 120, 0)));
    QCOMPARE(ElementStyle::lineWidth(line), std::optional<int>(5));
    QCOMPARE(announced.count(), 1);
    // A press on the upright leg's band also draws along the graduated leg.
    page.drag(QPointF(30, 250), QPointF(100, 250));
    QCOMPARE(page.lines().size(), 2);
    QCOMPARE(page.lines().at(1)->line().p1(), QPointF(130, 95));
    QCOMPARE(announced.count(), 2);
    page.board.undoManager()->undo(1);
    QCOMPARE(page.lines().size(), 1);
    page.board.undoManager()->undo(1);
    QVERIFY(page.lines().isEmpty());
    QVERIFY(!page.board.undoManager()->canUndo());
}

void TestBoardSetSquare::lineStartsOnWholeUnits()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    page.item->rotateBy(17);
    page.drag(QPointF(200, 40), QPointF(300, 40));
    QCOMPARE(page.lines().size(), 1);
    const QLineF line = page.lines().first()->line();
    QCOMPARE(line.p1(), QPointF(line.p1().toPoint()));
    // Along the turned leg, 5 outside it.
    const QPointF endOnItem = page.item->mapFromScene(line.p2());
    QVERIFY(std::abs(endOnItem.y() + 5) < 0.01);
}

void TestBoardSetSquare::clickOrButtonsDrawNothing()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TrianglePage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    page.click(QPointF(200, 40));
    QVERIFY(page.lines().isEmpty());
    QCOMPARE(announced.count(), 0);
    QVERIFY(!page.board.undoManager()->canUndo());
    page.click(page.item->closeRect().center());
    QVERIFY(page.lines().isEmpty());
    QCOMPARE(announced.count(), 0);
    QVERIFY(page.item.isNull() || !page.item->scene());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.item.isNull());
}

void TestBoardSetSquare::lineDroppedWithoutABoard()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    Slide slide;
    auto* t = new VrTriangle;
    slide.addItem(t);
    QSignalSpy announced(&slide, &Slide::elementsAddedEvent);
    t->beginDraw(QPointF(100, 20), 10);
    t->continueDraw(QPointF(300, 20), 10);
    t->endDraw();
    QCOMPARE(announced.count(), 0);
    QVERIFY(slide.elements().isEmpty());
}

KT_TEST(TestBoardSetSquare)
#include "TestBoardSetSquare.moc"
