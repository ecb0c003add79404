// The question timer with its clock driven by the test: the dial's figures as the painting draws
// them, the pause, stopQuestion() at the end of a countdown, counting up and the drag's limits.
#include "KtTestRegistry.h"

#include "voting/KtTimer.h"

#include "KtGuiWidget/KtPushButton.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QDateTime kStart(QDate(2024, 3, 4), QTime(8, 0));

// A timer whose time the test sets; ticks run when the test calls tick().
struct DrivenTimer
{
    DrivenTimer()
    {
        // The lambda holds this, so a DrivenTimer must stay where it was built. The member now is
        // declared before timer, so it is ready first and destroyed last.
        timer.setClock([this] { return now; });
    }
    // Counts from kStart and not from the previous call: at(10000) and then at(15000) are five
    // seconds apart. Setting the time alone updates nothing until tick().
    void at(qint64 ms) { now = kStart.addMSecs(ms); }
    // Calls the slot by name, at once, as both sides are in one thread. A failed QVERIFY here
    // marks the test as failed but returns only from tick().
    void tick() { QVERIFY(QMetaObject::invokeMethod(&timer, "timerTick")); }

    QDateTime now = kStart;
    KtTimer timer;
};

// Takes global coordinates and works out the local ones from where the window is now, so
// successive moves stay right while the window follows the drag.
void sendTimerMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(global - widget->pos()), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestQuestionTimer : public QObject
{
    Q_OBJECT

private slots:
    void countsDownWithThePie();
    void blinksThroughTheLastFiveSeconds_data();
    void blinksThroughTheLastFiveSeconds();
    void pauseKeepsTheTimeLeft();
    void stopQuestionOnEveryTickBelowOneSecond();
    void countsUpWithSmallerDigits();
    void stopGoesBackToTheLimit();
    void dragStaysOnTheDesktop();
};

void TestQuestionTimer::countsDownWithThePie()
{
    DrivenTimer d;
    QCOMPARE(d.timer.dial().seconds, 0);  // before setSeconds: a count-up at 0
    QVERIFY(!d.timer.dial().pie);
    d.timer.setSeconds(30);
    d.timer.start();
    QVERIFY(d.timer.pauseButton()->isEnabled());
    QCOMPARE(d.timer.dial().seconds, 30);
    // A full circle, as Qt counts angles in sixteenths of a degree: 360 * 16 = 5760.
    QCOMPARE(d.timer.dial().pieSpan, 5760);
    d.at(10500);
    d.tick();
    const KtTimer::Dial dial = d.timer.dial();
    // 30 - 10.5 leaves 19.5 seconds, shown as 19 and 50 hundredths. The pie follows the whole
    // seconds only: 19 * 5760 / 30 = 3648.
    QCOMPARE(dial.seconds, 19);
    QCOMPARE(dial.hundredths, 50);
    QVERIFY(dial.pie);
    QCOMPARE(dial.pieSpan, 19 * 5760 / 30);
    QCOMPARE(dial.digitPoints, 40);
    QVERIFY(!dial.blinkDark);
    // The 10.5 seconds gone are reported as whole seconds.
    QCOMPARE(d.timer.elapsedSeconds(), 10.0);
}

void TestQuestionTimer::blinksThroughTheLastFiveSeconds_data()
{
    QTest::addColumn<int>("leftMs");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<bool>("dark");
    // The .7 and .3 rows fall in different halves of a second, the first dark and the second
    // shown. 5.7 would be dark by that measure but still has 5 whole seconds, and a pause keeps
    // the digits visible.
    QTest::newRow("4.7 s left: hidden") << 4700 << false << true;
    QTest::newRow("4.3 s left: shown") << 4300 << false << false;
    QTest::newRow("5.7 s left: no blinking yet") << 5700 << false << false;
    QTest::newRow("paused at 3.7 s left: shown") << 3700 << true << false;
}

void TestQuestionTimer::blinksThroughTheLastFiveSeconds()
{
    QFETCH(int, leftMs);
    QFETCH(bool, pause);
    QFETCH(bool, dark);
    DrivenTimer d;
    d.timer.setSeconds(30);
    d.timer.start();
    // Turns time left into time gone: 4700 ms left of 30 s is 25300 ms after the start.
    d.at(30000 - leftMs);
    d.tick();
    if (pause)
        d.timer.pauseButton()->click();
    QCOMPARE(d.timer.isPaused(), pause);
    QCOMPARE(d.timer.dial().seconds, leftMs / 1000);
    QCOMPARE(d.timer.dial().blinkDark, dark);
}

void TestQuestionTimer::pauseKeepsTheTimeLeft()
{
    DrivenTimer d;
    d.timer.setSeconds(30);
    d.timer.start();
    d.at(10000);
    d.tick();
    d.timer.pauseButton()->click();
    QVERIFY(!d.timer.isRunning());
    d.at(15000);  // five seconds paused
    d.timer.pauseButton()->click();
    QVERIFY(d.timer.isRunning());
    d.tick();
    // 15 seconds have passed on the clock but only 10 count, so 20 are left and not 15.
    QCOMPARE(d.timer.dial().seconds, 20);
    d.at(16000);
    d.tick();
    QCOMPARE(d.timer.dial().seconds, 19);
    // 16 seconds on the clock less the 5 paused.
    QCOMPARE(d.timer.elapsedSeconds(), 11.0);
}

void TestQuestionTimer::stopQuestionOnEveryTickBelowOneSecond()
{
    DrivenTimer d;
    QSignalSpy stops(&d.timer, &KtTimer::stopQuestion);
    d.timer.setSeconds(10);
    d.timer.start();
    d.at(9000);  // exactly one second left
    d.tick();
    QCOMPARE(stops.count(), 0);
    // 999 ms are left. The signal comes again with each tick, even at an unchanged time, so a
    // receiver must cope with repeats.
    d.at(9001);
    for (int i = 1; i <= 3; ++i) {
        d.tick();
        QCOMPARE(stops.count(), i);
    }
    d.at(12500);  // past the end: the figures go below zero
    d.tick();
    QCOMPARE(stops.count(), 4);
    // 10 - 12.5 is -2.5, cut towards zero to -2. The countdown does not halt itself at the end.
    QCOMPARE(d.timer.dial().seconds, -2);
    QVERIFY(d.timer.dial().pieSpan < 0);
}

void TestQuestionTimer::countsUpWithSmallerDigits()
{
    DrivenTimer d;
    QSignalSpy stops(&d.timer, &KtTimer::stopQuestion);
    // A limit of 0 means counting up, with no pie and no stopQuestion().
    d.timer.setSeconds(0);
    d.timer.start();
    d.at(125500);
    d.tick();
    QCOMPARE(d.timer.dial().seconds, 125);
    // Three digits get 30 points where two get 40; at 1000 seconds the fourth digit brings it down
    // to 23.
    QCOMPARE(d.timer.dial().digitPoints, 30);
    QVERIFY(!d.timer.dial().pie);
    QCOMPARE(d.timer.elapsedSeconds(), 125.0);
    d.at(1000000);
    d.tick();
    QCOMPARE(d.timer.dial().digitPoints, 23);
    QCOMPARE(stops.count(), 0);
}

void TestQuestionTimer::stopGoesBackToTheLimit()
{
    DrivenTimer d;
    d.timer.setSeconds(20);
    d.timer.start();
    d.at(7300);
    d.tick();
    // Stopped out of a pause, so stop() has to clear the paused state as well as the running one.
    d.timer.pauseButton()->click();
    d.timer.stop();
    QVERIFY(!d.timer.isRunning());
    QVERIFY(!d.timer.isPaused());
    QVERIFY(!d.timer.pauseButton()->isEnabled());
    QCOMPARE(d.timer.dial().seconds, 20);
    // The earlier run does not count after the stop.
    d.timer.start();
    d.at(8300);
    d.tick();
    // The new run began at 7.3 s, so one second has gone. With the earlier run counted in, about
    // 11 would be left.
    QCOMPARE(d.timer.dial().seconds, 19);
}

void TestQuestionTimer::dragStaysOnTheDesktop()
{
    DrivenTimer d;
    QWidget* timer = &d.timer;
    const QRect desktop = QApplication::desktop()->geometry();
    QCOMPARE(timer->pos(), QPoint(desktop.width() - 120, desktop.y() + 25));
    timer->move(200, 200);
    const QPoint grab(230, 240);  // 30, 40 inside
    sendTimerMouse(timer, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendTimerMouse(timer, QEvent::MouseMove, QPoint(desktop.x() - 100, 300), Qt::NoButton, Qt::LeftButton);
    // x would be 130 left of the desktop and is held at its edge; y is free, 300 - 40 = 260.
    QCOMPARE(timer->pos(), QPoint(desktop.x(), 260));
    sendTimerMouse(timer, QEvent::MouseMove, QPoint(300, desktop.y() - 80), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(timer->pos(), QPoint(270, desktop.y()));
    sendTimerMouse(timer, QEvent::MouseMove, QPoint(desktop.width() + 50, desktop.height() + 500), Qt::NoButton, Qt::LeftButton);
    // x stops 120 short of the desktop's width, but y has no lower limit: 500 - 40 puts it 460
    // past the desktop's height.
    QCOMPARE(timer->pos(), QPoint(desktop.width() - 120, desktop.height() + 460));
    sendTimerMouse(timer, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);

    // Without the left button held nothing moves, and a right press starts no drag.
    timer->move(200, 200);
    sendTimerMouse(timer, QEvent::MouseMove, QPoint(400, 400), Qt::NoButton, Qt::NoButton);
    sendTimerMouse(timer, QEvent::MouseButtonPress, QPoint(250, 250), Qt::RightButton, Qt::RightButton);
    sendTimerMouse(timer, QEvent::MouseMove, QPoint(400, 400), Qt::NoButton, Qt::RightButton);
    QCOMPARE(timer->pos(), QPoint(200, 200));
}

KT_TEST(TestQuestionTimer)
#include "TestQuestionTimer.moc"
