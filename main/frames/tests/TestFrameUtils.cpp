// The frames' shared helpers: keeping a popup on the screen, flipping an item in place, ordering
// by stacking value.

#include "KtTestRegistry.h"
#include "frames/FrameUtils.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QtTest>

// Feeds three free functions with small hand-made cases and compares what they return or leave
// behind. Positions are plain numbers and need no real screen, flipping is judged by the scene
// geometry before and after, and ordering by the returned list. The position and flip tests take
// their cases from the data function of the same name.
class TestFrameUtils : public QObject
{
    Q_OBJECT

private slots:
    void ensureVisiblePosition_data();
    void ensureVisiblePosition();
    void flipKeepsTheTopLeftOfATurnedItem_data();
    void flipKeepsTheTopLeftOfATurnedItem();
    void sortByZ();
};

void TestFrameUtils::ensureVisiblePosition_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits") << QPoint(100, 100) << QSize(300, 300) << QPoint(100, 100);
    // The popup would end at 1100, below the limit of 1039. It goes further up than needed just to
    // touch that limit: 1039 - 300 is 739, but 658 is expected.
    QTest::newRow("300 high at y 800 on 1040 available") << QPoint(100, 800) << QSize(200, 300) << QPoint(100, 658);
    // 1920 - 300 = 1620, flush with the right edge.
    QTest::newRow("past the right edge ends at it") << QPoint(1800, 100) << QSize(300, 200) << QPoint(1620, 100);
    // The left side is not corrected: -50 comes back as it went in.
    QTest::newRow("left of the screen stays") << QPoint(-50, 100) << QSize(300, 200) << QPoint(-50, 100);
}

// The helper is called with a leading :: because this method has the same name and would hide it.
void TestFrameUtils::ensureVisiblePosition()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    // The available area of a 1920 x 1080 screen with a 40-pixel task bar: top 0, bottom 1039.
    QCOMPARE(::ensureVisiblePosition(pos, size, 1920, 1039), expected);
}

void TestFrameUtils::flipKeepsTheTopLeftOfATurnedItem_data()
{
    QTest::addColumn<int>("axis");
    QTest::newRow("horizontal") << 1;
    QTest::newRow("vertical") << 2;
}

void TestFrameUtils::flipKeepsTheTopLeftOfATurnedItem()
{
    QFETCH(int, axis);
    QGraphicsScene scene;
    // The scene owns the item once it is added and deletes it at the end.
    auto* item = new QGraphicsRectItem(0, 0, 200, 100);
    scene.addItem(item);
    item->setPos(300, 200);
    item->setTransform(QTransform().rotate(30));
    // Mirroring x about the item's own origin would shift this box by 200 * cos 30 = 173.2 to the
    // left and 200 * sin 30 = 100 up. The helper therefore has to move the item back, which is
    // what the comparison of left and top checks.
    const QRectF before = item->sceneBoundingRect();
    // One unit along each local axis, mapped to the scene, records which way the axis points. Only
    // the directions are compared later, so it does not matter that the item moves.
    const QLineF xAxis = item->sceneTransform().map(QLineF(0, 0, 1, 0));
    const QLineF yAxis = item->sceneTransform().map(QLineF(0, 0, 0, 1));
    flipItem(item, axis);
    const QRectF after = item->sceneBoundingRect();
    QVERIFY(std::abs(after.left() - before.left()) < 1e-6 && std::abs(after.top() - before.top()) < 1e-6);
    QVERIFY(std::abs(after.width() - before.width()) < 1e-6 && std::abs(after.height() - before.height()) < 1e-6);
    // About the item's own axis: that axis turns round, the other stays as it was (30 degrees).
    const QLineF xNow = item->sceneTransform().map(QLineF(0, 0, 1, 0));
    const QLineF yNow = item->sceneTransform().map(QLineF(0, 0, 0, 1));
    // Axis 1 reverses the local x axis and 2 the local y axis; the names let both rows share the
    // two comparisons below.
    const QLineF& flipped = axis == 1 ? xNow : yNow;
    const QLineF& flippedBefore = axis == 1 ? xAxis : yAxis;
    const QLineF& kept = axis == 1 ? yNow : xNow;
    const QLineF& keptBefore = axis == 1 ? yAxis : xAxis;
    QCOMPARE(qRound(flipped.angleTo(flippedBefore)), 180);
    // angleTo() answers from 0 up to 360, so a tiny rounding error may give 359.9999. That rounds
    // to 360, and the remainder turns it into 0.
    QCOMPARE(qRound(kept.angleTo(keptBefore)) % 360, 0);
}

void TestFrameUtils::sortByZ()
{
    // An empty list must come back empty.
    QCOMPARE(sortItemsByZValue({}, true), QList<QGraphicsItem*>());
    QGraphicsRectItem a, b, c;
    a.setZValue(3);
    b.setZValue(1);
    c.setZValue(2);
    // True sorts upwards: b has 1, c has 2 and a has 3. The extra brackets around the expected
    // list keep the macro from splitting it at its commas.
    QCOMPARE(sortItemsByZValue({&a, &b, &c}, true), (QList<QGraphicsItem*>{&b, &c, &a}));
    QCOMPARE(sortItemsByZValue({&a, &b, &c}, false), (QList<QGraphicsItem*>{&a, &c, &b}));
}

KT_TEST(TestFrameUtils)
#include "TestFrameUtils.moc"
