// The protractor: the angle it sends (also from a primary screen beside another one), the turning
// drag that passes 180, the arm's ends, resizing to the minimum, the reset, the board's commands.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtProtractorWidget.h"

#include <QtMath>
#include <QtTest>

namespace {

// Where the drags below press a handle, in the window.
QPointF middleOf(const KtControlButton& handle)
{
    // The middle is in whole pixels, since QPoint halves by integer division. A drag aimed
    // elsewhere by this point therefore starts at the same pixel that dragHandle() presses.
    return QPointF(handle.mapToParent(QPoint(handle.width() / 2, handle.height() / 2)));
}

// Drags `handle` from its middle through `path` (window points), as its own mouse events.
void dragHandle(KtControlButton& handle, const QVector<QPointF>& path)
{
    // The press uses the handle's own coordinates while the path is given in window points. With
    // an empty path the release falls on the press point, which makes a plain click.
    const QPoint start(handle.width() / 2, handle.height() / 2);
    sendMouse(handle, QEvent::MouseButtonPress, start);
    QPoint at = start;
    for (const QPointF& point : path) {
        // Each point is mapped only when its turn comes, because a handle may have moved in answer
        // to the event before. Mapping the whole path up front would make later points drift away
        // from the intended window positions.
        at = handle.mapFromParent(point.toPoint());
        sendMouse(handle, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(handle, QEvent::MouseButtonRelease, at);
}

// Points turning from `handle`'s middle about `centre` by `degrees` in steps of `step`.
QVector<QPointF> turnAbout(const KtControlButton& handle, const QPoint& centre, double degrees, double step)
{
    const QLineF radius(centre, middleOf(handle));
    QVector<QPointF> path;
    // The direction comes from the sign of `step`, which must not be zero or the loop would not
    // end. The small tolerance keeps the last point when the sum is not exact: 190 by 10 gives 19
    // points, the last at 190.
    for (double turned = step; qAbs(turned) <= qAbs(degrees) + 1e-9; turned += step) {
        QLineF line = radius;
        // QLineF counts angles counter-clockwise, so positive steps turn that way on the screen
        // and negative ones clockwise.
        line.setAngle(radius.angle() + turned);
        path.append(line.p2());
    }
    return path;
}

} // namespace

class TestProtractor : public QObject
{
    Q_OBJECT

private slots:
    void anglePacket_data();
    void anglePacket();
    void turningPast180GivesNegativeRotations();
    void armStopsAtBothEnds();
    void resizeStopsAtTheMinimumAroundTheCentre();
    void resetTurnsBackAndKeepsSizeAndArm();
    void penCommandsAreIgnored();
};

void TestProtractor::anglePacket_data()
{
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("arm");
    QTest::addColumn<QByteArray>("packet");
    // The available area used with this screen is 1920 by 1040, and QRect's centre of that is
    // (959, 519), the two numbers expected in the packet.
    const QRect single(0, 0, 1920, 1080);
    QTest::newRow("default, arm at 45") << single << 0.0 << 45.0 << QByteArray("4;959;519;250;0;45");
    QTest::newRow("six significant digits") << single << -12.345678 << 90.5 << QByteArray("4;959;519;250;-12.3457;90.5");
    // The packet carries the centre in desktop coordinates, 1920 + 959 = 2879, whereas centre()
    // still gives 959 because it counts from the window.
    QTest::newRow("primary screen at (1920, 0)") << QRect(1920, 0, 1920, 1080) << 0.0 << 45.0
                                                 << QByteArray("4;2879;519;250;0;45");
}

void TestProtractor::anglePacket()
{
    QFETCH(QRect, primary);
    QFETCH(double, rotation);
    QFETCH(double, arm);
    QFETCH(QByteArray, packet);
    // The world is declared before the protractor in each test, so it is also destroyed after it.
    DrawingToolWorld world(primary, QRect(primary.topLeft(), QSize(1920, 1040)));
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    QVERIFY(world.linked());
    QCOMPARE(protractor.centre(), QPoint(959, 519));
    protractor.setRotation(rotation);
    protractor.setArmAngle(arm);
    protractor.sectorHandle()->click();
    QCOMPARE(world.sent(1), QByteArrayList{packet});
    // Sending changes nothing.
    QCOMPARE(protractor.armAngle(), arm);
}

void TestProtractor::turningPast180GivesNegativeRotations()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    // The drag goes on to 190 degrees, which has to be reported as 190 - 360 = -170. The one
    // degree allowed below covers the rounding of the path to whole pixels.
    dragHandle(*protractor.rotateHandle(), turnAbout(*protractor.rotateHandle(), protractor.centre(), 190, 10));
    QVERIFY2(qAbs(protractor.rotation() + 170) < 1, qPrintable(QString::number(protractor.rotation())));
    // The handles turned with it: the resize handle lies on the turned 0-degree direction.
    const QLineF toResize(protractor.centre(), QRectF(protractor.resizeHandle()->geometry()).center());
    // QLineF::angle() lies between 0 and 360, so the same direction reads 190 here and -170 in
    // rotation().
    QVERIFY(qAbs(toResize.angle() - 190) < 2);
    QCOMPARE(protractor.resizeHandle()->angle(), protractor.rotation());
}

void TestProtractor::armStopsAtBothEnds()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    KtControlButton& arm = *protractor.armHandle();
    dragHandle(arm, turnAbout(arm, protractor.centre(), 60, 10));
    QVERIFY(qAbs(protractor.armAngle() - 60) < 1);
    // Each path starts from where the arm stands now: 60 + 170 would be 230, which must stop at
    // 180 and not come round to the other end.
    dragHandle(arm, turnAbout(arm, protractor.centre(), 170, 10));
    QCOMPARE(protractor.armAngle(), 180.0);
    // From 180 this would lead to -20 and has to stop at 0. The drag after it pushes on from the
    // end already reached.
    dragHandle(arm, turnAbout(arm, protractor.centre(), -200, -10));
    QCOMPARE(protractor.armAngle(), 0.0);
    dragHandle(arm, turnAbout(arm, protractor.centre(), -20, -10));
    QCOMPARE(protractor.armAngle(), 0.0);
}

void TestProtractor::resizeStopsAtTheMinimumAroundTheCentre()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    KtControlButton& resize = *protractor.resizeHandle();
    const QPointF middle = middleOf(resize);
    // The centre stays put, so the side grows by twice the drag: 500 + 2 * 100 = 700. Half of that
    // against the default half of 250 is the font scale expected below.
    dragHandle(resize, {middle + QPointF(100, 0)});
    QCOMPARE(protractor.side(), 700);
    QCOMPARE(protractor.centre(), QPoint(959, 519));
    QCOMPARE(protractor.fontScale(), 350.0 / 250.0);
    // Unlimited, this would give 700 - 800, a negative side; the minimum of 250 takes over.
    dragHandle(resize, {middleOf(resize) - QPointF(400, 0)});
    QCOMPARE(protractor.side(), 250);
    QVERIFY((protractor.centre() - QPoint(959, 519)).manhattanLength() <= 2);
}

void TestProtractor::resetTurnsBackAndKeepsSizeAndArm()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    KtControlButton& resize = *protractor.resizeHandle();
    dragHandle(resize, {middleOf(resize) + QPointF(50, 0)});
    protractor.setRotation(33);
    protractor.setArmAngle(70);
    protractor.resetHandle()->click();
    QCOMPARE(protractor.rotation(), 0.0);
    QCOMPARE(protractor.side(), 600);
    QCOMPARE(protractor.armAngle(), 70.0);
}

void TestProtractor::penCommandsAreIgnored()
{
    DrawingToolWorld world;
    world.setProgramName(QStringLiteral("ToolProtractor"));
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    protractor.show();
    QVERIFY(world.linked());
    // The whole batch must bring out no more than the one packet checked next and leave the
    // protractor hidden. The single command after it shows the tool again.
    QVERIFY(world.fromBoard({"0;Sprel Pro V2", "3;9", "4;0;0;255", "5;", "2;"}));
    QCOMPARE(world.sent(1), QByteArrayList{"0;5"});
    QVERIFY(!protractor.isVisible());
    QVERIFY(world.fromBoard({"1;"}));
    QVERIFY(protractor.isVisible());
    QVERIFY(world.sendsNothingBeyond(1));
}

KT_TEST(TestProtractor)
#include "TestProtractor.moc"
