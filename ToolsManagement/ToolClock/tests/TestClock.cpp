// The clock: the hands' angles, its sizes at two screens, the mode buttons, the zoom limits, the
// drag that keeps the centre on the desktop and the numerals' family.
#include "KtTestRegistry.h"
#include "KtTestTextFonts.h"

#include "ClockHands.h"
#include "KtClock.h"
#include "ToolScreen.h"

#include <QApplication>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QtTest>

namespace {

// The event is delivered before sendEvent returns, so a test can check the clock straight after.
// `held` is the state of the buttons after the event: none for a release.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Each test builds its own clock. Where sizes or limits matter, the screen is fixed before the
// clock is built, because the constructor already reads the scale.
class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void hands_data();
    void hands();
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void modeButtons();
    void zoomLimits();
    void dragKeepsTheCentreOnTheDesktop();
    void numeralsInArial();
};

void TestClock::numeralsInArial()
{
    KtClock clock;
    clock.setTimeSource([] { return QTime(4, 20, 0); });
    const QStringList families = paintedTextFamilies(clock);
    // The count comes first, since the loop below would pass on an empty list.
    QCOMPARE(families.size(), 4);
    for (const QString& family : families)
        QCOMPARE(family, QStringLiteral("Arial"));
}

void TestClock::hands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qreal>("hour");
    QTest::addColumn<qreal>("minute");
    QTest::addColumn<qreal>("second");
    // Hour (30 / 60 + 13) * 30 = 405, minute (15 / 60 + 30) * 6 = 181.5, second 15 * 6 = 90.
    QTest::newRow("13:30:15") << QTime(13, 30, 15) << 405.0 << 181.5 << 90.0;
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
    // The hour hand ignores the seconds: (59 / 60 + 23) * 30 = 719.5. The angles are not folded
    // back below 360.
    QTest::newRow("23:59:59") << QTime(23, 59, 59) << 719.5 << 359.9 << 354.0;
}

void TestClock::hands()
{
    QFETCH(QTime, time);
    QFETCH(qreal, hour);
    QFETCH(qreal, minute);
    QFETCH(qreal, second);
    const ClockHands hands = ClockHands::at(time);
    QCOMPARE(hands.hour, hour);
    // An absolute tolerance, as 59 / 60 has no exact binary form.
    QVERIFY(qAbs(hands.minute - minute) < 1e-9);
    QCOMPARE(hands.second, second);
}

void TestClock::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRectF>("zoom");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(300, 300) << QRectF(52.5, 52.5, 24, 24);
    // A scale below 1 counts as 1, so this row expects the same sizes as the one above.
    QTest::newRow("1366 x 768 keeps the design") << QRect(0, 0, 1366, 768) << QSize(300, 300)
                                                 << QRectF(52.5, 52.5, 24, 24);
    // Factor 2 gives radius 300: the window is 600 wide, the zoom button starts at 0.35 * 300 =
    // 105 and is 48 wide.
    QTest::newRow("3840 x 2160 doubles") << QRect(0, 0, 3840, 2160) << QSize(600, 600) << QRectF(105, 105, 48, 48);
}

void TestClock::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QRectF, zoom);
    // Must outlive the clock's construction and reset, hence a named object and not a temporary.
    ToolScreen::Override fixed(screen);
    KtClock clock;
    clock.resetClock();
    QCOMPARE(clock.size(), window);
    QCOMPARE(clock.zoomRect(), zoom);
    QVERIFY(clock.display()->isHidden());
}

void TestClock::modeButtons()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtClock clock;
    clock.resetClock();
    clock.setTimeSource([] { return QTime(13, 30, 15); });
    // The digital button at (174, 60), the analog one at (102, 60), 24 x 24.
    sendMouse(clock, QEvent::MouseButtonPress, QPoint(180, 70), Qt::LeftButton);
    sendMouse(clock, QEvent::MouseButtonRelease, QPoint(180, 70), Qt::NoButton);
    QVERIFY(clock.isDigital());
    // The window is never shown, so isVisible would be false in both modes; isHidden tells whether
    // the display itself was hidden.
    QVERIFY(!clock.display()->isHidden());
    clock.grab();  // paints: the display takes the time and its place
    QCOMPARE(clock.display()->size(), QSize(230, 100));
    QCOMPARE(clock.display()->pos(), QPoint(35, 100));
    sendMouse(clock, QEvent::MouseButtonPress, QPoint(110, 70), Qt::LeftButton);
    sendMouse(clock, QEvent::MouseButtonRelease, QPoint(110, 70), Qt::NoButton);
    QVERIFY(!clock.isDigital());
    QVERIFY(clock.display()->isHidden());
}

void TestClock::zoomLimits()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtClock clock;
    clock.resetClock();
    const QPoint handle(210, 210);  // inside the zoom button at (202.5, 202.5)
    sendMouse(clock, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    // 141.42 / 2 = 70.71 is added to 150. The window is 2 * 220.71 + 40 = 481.42, cut to 481.
    sendMouse(clock, QEvent::MouseMove, handle + QPoint(100, 100), Qt::LeftButton);
    QVERIFY(qAbs(clock.radius() - 220.71) < 0.01);
    QCOMPARE(clock.size(), QSize(481, 481));
    // Back up and left by more than it grew: below 150, refused; the next step counts from the
    // last accepted point.
    sendMouse(clock, QEvent::MouseMove, handle - QPoint(100, 100), Qt::LeftButton);
    QVERIFY(qAbs(clock.radius() - 220.71) < 0.01);
    // Counted from (310, 310), the last accepted point, this is a step of (-50, -50): 70.71 / 2 =
    // 35.36 comes off 220.71. Had the refused move shifted the press point, the face would have
    // grown here.
    sendMouse(clock, QEvent::MouseMove, handle + QPoint(50, 50), Qt::LeftButton);
    QVERIFY(qAbs(clock.radius() - 185.36) < 0.01);
    // Larger than half the desktop's height (540): refused.
    sendMouse(clock, QEvent::MouseMove, handle + QPoint(600, 600), Qt::LeftButton);
    QVERIFY(qAbs(clock.radius() - 185.36) < 0.01);
    sendMouse(clock, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    // After the release a move must change nothing, however far it goes.
    sendMouse(clock, QEvent::MouseMove, handle + QPoint(200, 200), Qt::NoButton);
    QVERIFY(qAbs(clock.radius() - 185.36) < 0.01);
}

void TestClock::dragKeepsTheCentreOnTheDesktop()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtClock clock;
    clock.resetClock();
    clock.move(100, 100);
    // The middle of the face, clear of the mode icons and the zoom button, so that the press
    // starts a plain move.
    const QPoint grip(150, 150);
    sendMouse(clock, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // Wanted is (-200, 130). An x of -200 lies beyond -150, which would put the centre off the
    // left edge, so just y is taken.
    sendMouse(clock, QEvent::MouseMove, grip + QPoint(-300, 30), Qt::LeftButton);
    QCOMPARE(clock.pos(), QPoint(100, 130));
    // Still measured from the grip: wanted is (300, 1130), and 1130 + 150 passes the height of
    // 1080, so just x is taken.
    sendMouse(clock, QEvent::MouseMove, grip + QPoint(200, 1000), Qt::LeftButton);
    QCOMPARE(clock.pos(), QPoint(300, 130));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
KT_TEST(TestClock)
#include "TestClock.moc"
