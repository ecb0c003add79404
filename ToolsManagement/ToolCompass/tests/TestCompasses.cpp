// The compasses: opening to a radius and its limits, from wherever the pen leg is taken, turning without drawing, arcs of several
// turns either way, a tap, the board's commands, a primary screen beside another one, and the
// shape that takes the pointer.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtBackGroundWidget.h"
#include "KtCompasses.h"
#include "ToolStartup.h"

#include "platform/Folders.h"

#include <QMenu>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

namespace {

// A point of the compasses' frame (origin at the needle, turned by the rotation), in the window.
QPoint inFrame(const KtCompasses& compasses, const QPointF& point)
{
    return KtCompasses::rotatePoint(compasses.pivot() + point, compasses.pivot(), compasses.rotation()).toPoint();
}

// Inside the pen leg's band, `above` pixels above the pencil's point.
QPoint onPenLeg(const KtCompasses& compasses, double above)
{
    const double theta = qDegreesToRadians(compasses.halfAngle());
    const QPointF tip(compasses.radius(), 0);
    return inFrame(compasses, tip - above * QPointF(std::sin(theta), std::cos(theta))
                                  + 15 * QPointF(std::cos(theta), -std::sin(theta)));
}

// Inside the needle leg's band, `along` pixels from the needle.
QPoint onNeedleLeg(const KtCompasses& compasses, double along)
{
    const double theta = qDegreesToRadians(compasses.halfAngle());
    return inFrame(compasses, along * QPointF(std::sin(theta), -std::cos(theta))
                                  - 15 * QPointF(std::cos(theta), std::sin(theta)));
}

// Drags from `press` round the needle by `degrees` (counter-clockwise positive) in 10-degree steps.
void turnFrom(KtCompasses& compasses, const QPoint& press, double degrees)
{
    sendMouse(compasses, QEvent::MouseButtonPress, press);
    const QLineF radius(compasses.pivot(), press);
    const double step = degrees > 0 ? 10 : -10;
    for (double turned = step; qAbs(turned) <= qAbs(degrees); turned += step) {
        QLineF line = radius;
        line.setAngle(radius.angle() + turned);
        sendMouse(compasses, QEvent::MouseMove, line.p2().toPoint(), Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(compasses, QEvent::MouseButtonRelease, press);
}

// The arc packet's fields as numbers; the span of a drag by whole pixels may fall a degree short.
void compareArc(const QByteArray& sent, const QByteArray& expected)
{
    const QList<QByteArray> got = sent.split(';');
    const QList<QByteArray> want = expected.split(';');
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i) {
        const int slack = i == 2 ? 1 : 0;
        QVERIFY2(qAbs(got[i].toInt() - want[i].toInt()) <= slack, sent.constData());
    }
}

void openBy(KtCompasses& compasses, int pixels)
{
    const QPoint press = onPenLeg(compasses, 150);
    const double theta = qDegreesToRadians(compasses.rotation());
    const QPoint along = QPointF(pixels * std::cos(theta), pixels * std::sin(theta)).toPoint();
    sendMouse(compasses, QEvent::MouseButtonPress, press);
    sendMouse(compasses, QEvent::MouseMove, press + along, Qt::NoButton, Qt::LeftButton);
    sendMouse(compasses, QEvent::MouseButtonRelease, press + along);
}

} // namespace

class TestCompasses : public QObject
{
    Q_OBJECT

private slots:
    void startsClosedInTheMiddle();
    void openingAndItsLimits();
    void turningWithoutDrawingKeepsCounting();
    void arcsOfSeveralTurns_data();
    void arcsOfSeveralTurns();
    void tapSendsNothing();
    void boardCommands();
    void inputShapeIsWhatIsPainted();
    void openedByPullingItsDoubleArrowTheWayItPoints();
    void openedWhereATeacherTakesThem_data();
    void openedWhereATeacherTakesThem();
};

void TestCompasses::startsClosedInTheMiddle()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    QCOMPARE(compasses.geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(compasses.pivot(), QPointF(960, 712));
    QCOMPARE(compasses.radius(), 0);
    QCOMPARE(compasses.radiusText(), QStringLiteral("0.0厘米"));
}

void TestCompasses::openingAndItsLimits()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    openBy(compasses, 200);
    QCOMPARE(compasses.radius(), 200);
    QVERIFY(qAbs(compasses.halfAngle() - 16.85) < 0.01);
    QVERIFY(QLineF(compasses.pivot(), compasses.penTip()).length() - 200 < 1e-9);
    QCOMPARE(compasses.radiusText(), QStringLiteral("5.0厘米"));
    compasses.unitMenu()->actions().at(1)->trigger();
    QCOMPARE(compasses.radiusText(), QStringLiteral("2.0英寸"));
    openBy(compasses, 600);
    QCOMPARE(compasses.radius(), 690);
    QCOMPARE(compasses.halfAngle(), 90.0);
    openBy(compasses, -400);
    openBy(compasses, -400);
    QCOMPARE(compasses.radius(), 0);
}

void TestCompasses::turningWithoutDrawingKeepsCounting()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    QVERIFY(world.linked());
    turnFrom(compasses, onPenLeg(compasses, 76), 40);
    QVERIFY2(qAbs(compasses.rotation() - 320) < 0.5, qPrintable(QString::number(compasses.rotation())));
    turnFrom(compasses, onPenLeg(compasses, 76), 40);
    QVERIFY(qAbs(compasses.rotation() - 640) < 1);
    QVERIFY(world.sendsNothingBeyond(0));
}

void TestCompasses::arcsOfSeveralTurns_data()
{
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QByteArray>("packet");
    const QRect single(0, 0, 1920, 1080);
    QTest::newRow("two turns counter-clockwise") << single << 720.0 << QByteArray("5;0;720;760;512;400;400");
    QTest::newRow("two turns clockwise") << single << -720.0 << QByteArray("5;0;-720;760;512;400;400");
    // The compasses cover the desktop from its origin; the board reads global points.
    QTest::newRow("primary screen at (1920, 0)") << QRect(1920, 0, 1920, 1080) << 90.0
                                                 << QByteArray("5;0;90;1720;512;400;400");
}

void TestCompasses::arcsOfSeveralTurns()
{
    QFETCH(QRect, primary);
    QFETCH(double, degrees);
    QFETCH(QByteArray, packet);
    DrawingToolWorld world(primary, QRect(primary.topLeft(), QSize(1920, 1040)));
    KtCompasses compasses;
    compasses.resetGeometry();
    QVERIFY(world.linked());
    openBy(compasses, 200);
    turnFrom(compasses, onPenLeg(compasses, 30), degrees);
    QCOMPARE(world.sent(1).size(), 1);
    compareArc(world.sent(1).first(), packet);
    QVERIFY(compasses.overlay()->arcShown());
    QVERIFY(world.fromBoard({"5;"}));
    QVERIFY(!compasses.overlay()->arcShown());
}

void TestCompasses::tapSendsNothing()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    QVERIFY(world.linked());
    openBy(compasses, 200);
    const QPoint pencil = onPenLeg(compasses, 30);
    sendMouse(compasses, QEvent::MouseButtonPress, pencil);
    // Drawing or opening: the drag tells, and a tap is no drag.
    QVERIFY(!compasses.drawing());
    sendMouse(compasses, QEvent::MouseButtonRelease, pencil);
    QVERIFY(!compasses.overlay()->arcShown());
    // Turned back to where it began: no arc either.
    turnFrom(compasses, pencil, 0);
    QVERIFY(world.sendsNothingBeyond(0));
}

void TestCompasses::boardCommands()
{
    DrawingToolWorld world;
    world.setProgramName(QStringLiteral("ToolCompass"));
    KtCompasses compasses;
    compasses.resetGeometry();
    compasses.show();
    QVERIFY(world.linked());
    QVERIFY(world.fromBoard({"0;Sprel Pro V2", "3;8", "4;0;128;255"}));
    QCOMPARE(world.sent(1), QByteArrayList{"0;2"});
    QCOMPARE(compasses.overlay()->penWidth(), 8);
    QCOMPARE(compasses.overlay()->color(), QColor(0, 128, 255));
    QCOMPARE(compasses.penColor(), QColor(0, 128, 255));
    // Hidden while an arc is drawn: the arc goes first.
    openBy(compasses, 200);
    const QPoint pencil = onPenLeg(compasses, 30);
    sendMouse(compasses, QEvent::MouseButtonPress, pencil);
    QLineF radius(compasses.pivot(), pencil);
    radius.setAngle(radius.angle() + 10);
    sendMouse(compasses, QEvent::MouseMove, radius.p2().toPoint(), Qt::NoButton, Qt::LeftButton);
    QVERIFY(world.fromBoard({"2;"}));
    QVERIFY(!compasses.isVisible());
    QCOMPARE(world.sent(2).size(), 2);
    compareArc(world.sent(2).last(), "5;0;10;760;512;400;400");
    sendMouse(compasses, QEvent::MouseButtonRelease, radius.p2().toPoint());
    QVERIFY(world.sendsNothingBeyond(2));
}

void TestCompasses::inputShapeIsWhatIsPainted()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    openBy(compasses, 200);
    compasses.show();
    QVERIFY(QTest::qWaitForWindowExposed(&compasses, KtTests::kWaitMs));
    const QRegion held = world.inputRegion.region(compasses.windowHandle());
    QVERIFY(held.contains(onPenLeg(compasses, 150)));
    QVERIFY(held.contains(onNeedleLeg(compasses, 100)));
    QVERIFY(!held.contains(QPoint(200, 200)));
    QVERIFY(!held.contains(inFrame(compasses, QPointF(100, 100))));  // below the opened legs
}

// The pen leg's double arrow marks the opening band and points the way to pull it: a drag from the
// arrow along the arrow's own direction opens the compasses, as the teacher's guide tells. The
// direction is read from what the window paints there, under the English texts of 1033.
void TestCompasses::openedByPullingItsDoubleArrowTheWayItPoints()
{
    Platform::setProgramFolder(KtTests::programDir());
    const auto restoreFolder = qScopeGuard([] { Platform::setProgramFolder(QString()); });
    QTranslator translator;
    QVERIFY(ToolStartup::installTranslation(translator, kToolCompassTranslation, QStringLiteral("1033")).loaded);
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    QCOMPARE(compasses.radiusText(), QStringLiteral("0.0cm"));

    // The arrow's button sits about 172 design pixels below the hinge of the 345-pixel leg, its
    // middle 12 of the picture's 29 from the leg's line; inside its ring only the arrow is dark.
    const QPoint arrow = inFrame(compasses, QPointF(12.0 * 30 / 29, -(345 - 172.5)));
    const int reach = 8;
    const QImage painted = compasses.grab(QRect(arrow - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    QRect dark;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb pixel = painted.pixel(x, y);
            if (qAlpha(pixel) > 200 && qGray(pixel) < 110)
                dark |= QRect(x, y, 1, 1);
        }
    QVERIFY2(dark.width() >= 12 || dark.height() >= 12, "no double arrow painted on the pen leg");
    const QPoint along = dark.width() > dark.height() ? QPoint(200, 0) : QPoint(0, -200);

    sendMouse(compasses, QEvent::MouseButtonPress, arrow);
    for (int step = 1; step <= 10; ++step)
        sendMouse(compasses, QEvent::MouseMove, arrow + along * step / 10, Qt::NoButton, Qt::LeftButton);
    sendMouse(compasses, QEvent::MouseButtonRelease, arrow + along);
    QCOMPARE(compasses.radius(), 200);
    QCOMPARE(compasses.radiusText(), QStringLiteral("5.0cm"));
    QCOMPARE(compasses.pivot(), QPointF(960, 712));
}

void TestCompasses::openedWhereATeacherTakesThem_data()
{
    QTest::addColumn<double>("above");  // pixels above the pencil's point
    QTest::newRow("the pencil's end") << 30.0;
    QTest::newRow("the leg above the turning sign") << 120.0;
    QTest::newRow("the leg's middle") << 200.0;
    QTest::newRow("the leg just below the hinge") << 335.0;
}

void TestCompasses::openedWhereATeacherTakesThem()
{
    QFETCH(double, above);
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    QVERIFY(world.linked());
    openBy(compasses, 100);
    const QPointF needle = compasses.pivot();
    // Pulled away from the needle, along the line from the needle to the pencil.
    const QPoint press = onPenLeg(compasses, above);
    sendMouse(compasses, QEvent::MouseMove, press);
    QCOMPARE(compasses.cursor().shape(), above < 62 ? Qt::BitmapCursor : Qt::SizeHorCursor);
    sendMouse(compasses, QEvent::MouseButtonPress, press);
    for (int step = 1; step <= 10; ++step)
        sendMouse(compasses, QEvent::MouseMove, press + QPoint(20 * step, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(compasses, QEvent::MouseButtonRelease, press + QPoint(200, 0));
    QCOMPARE(compasses.radius(), 300);
    QCOMPARE(compasses.pivot(), needle);
    QVERIFY(world.sendsNothingBeyond(0));
}

KT_TEST(TestCompasses)
#include "TestCompasses.moc"
