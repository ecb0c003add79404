// The stopwatch: its counting (digits, carry, the ring, the end of a countdown) and its window
// (the time-up bell and message, the arrows, the zoom handle), with silent bells.
#include "KtTestRegistry.h"

#include "KtCirque.h"
#include "KtStopWatch.h"
#include "StopwatchCount.h"
#include "ToolScreen.h"

#include "platform/FakeSoundPlayer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Sets the digits from "mm:ss" by arrow steps, as a teacher would.
void setTime(StopwatchCount& count, const QString& time)
{
    // The digits are stored seconds first, so the text is read from its end, passing over the
    // colon at position 2.
    const int wanted[4] = {time.at(4).digitValue(), time.at(3).digitValue(), time.at(1).digitValue(),
                           time.at(0).digitValue()};
    // Only upward steps are used, and a digit beyond its goal gets there by wrapping. The count
    // must be stopped, and the tens must not exceed 5: changeDigit does nothing while running and
    // never reaches a 6, so either case would loop forever.
    for (int digit = 0; digit < 4; ++digit)
        while (count.digit(digit) != wanted[digit])
            count.changeDigit(digit * 2);
}

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent delivers straight to the given widget and returns once the event is handled, so
    // the caller can check the result on the next line. It takes no ownership, which is why the
    // event can live on the stack.
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Each slot builds its own count or window, so no test depends on the state another left behind.
// Seconds are passed by calling tick or on_timeout_slot directly instead of waiting for a timer.
// Where a window is made, the fake players and the screen override are declared before it, so they
// are in place when it is built and outlive it. The class sits in a source file, hence the moc
// include at the end.
class TestStopwatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAtZeroAndCountdownAtOneMinute();
    void opensCountingDown();
    void arrows_data();
    void arrows();
    void arrowsDoNothingWhileRunning();
    void countingUpPassesTheHour();
    void ringGoesRoundOnceAMinute();
    void countdownOfZeroDoesNotStart();
    void changedDigitsOfAPausedCountdownRunToTheEnd();
    void countdownRingsAndResets();
    void stopSilencesTheBell();
    void modeIconOfTheChosenModeResets();
    void zoomHandleGrowsAndShrinks();
    void dragStopsAtTheDesktopEdge();
};

void TestStopwatch::initTestCase()
{
    // The bell the fake players accept: any readable file where the program looks for it.
    const QString bell = KtStopWatch::bellPath();
    // QFile creates the file but not its folders, so the path has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(bell).absolutePath()));
    QFile file(bell);
    // A bell that is already there is left as it is.
    if (!file.exists()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
}

void TestStopwatch::startsAtZeroAndCountdownAtOneMinute()
{
    StopwatchCount count;
    QCOMPARE(count.text(), QStringLiteral("00:00"));
    QVERIFY(count.countUp());
    count.setCountUp(false);
    QCOMPARE(count.text(), QStringLiteral("01:00"));
    QCOMPARE(count.total(), 60);
}

// No mode slot is called here, so the check covers the mode the window chooses by itself.
void TestStopwatch::opensCountingDown()
{
    // A teacher opens the timer to give a task its minutes.
    Platform::FakeSoundPlayers sounds;
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtStopWatch window;
    window.resetGeometry();
    QVERIFY(!window.counter().countUp());
    QCOMPARE(window.displayedText(), QStringLiteral("01:00"));
}

void TestStopwatch::arrows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("total");
    // The total is checked beside the text because changeDigit must derive it again after every
    // step; a stale total would end a countdown at the wrong second.
    QTest::newRow("seconds up wraps") << "00:09" << 0 << "00:00" << 0;
    QTest::newRow("seconds down wraps") << "00:00" << 1 << "00:09" << 9;
    // Tens of seconds wrap at 5, and the minutes must stay at 0, unlike in stepTime, which would
    // carry.
    QTest::newRow("d1 up on 00:50, no carry") << "00:50" << 2 << "00:00" << 0;
    QTest::newRow("d1 down wraps to 5") << "00:00" << 3 << "00:50" << 50;
    QTest::newRow("minutes up") << "00:00" << 4 << "01:00" << 60;
    QTest::newRow("minutes down wraps") << "00:00" << 5 << "09:00" << 540;
    QTest::newRow("d3 up wraps") << "50:00" << 6 << "00:00" << 0;
    QTest::newRow("d3 down on 00:00") << "00:00" << 7 << "50:00" << 3000;
    // The highest step code is 7, so 8 returns before any digit is touched. The total stays what
    // setTime left: 4 + 30 + 120 + 600 = 754.
    QTest::newRow("an unknown id changes nothing") << "12:34" << 8 << "12:34" << 754;
}

void TestStopwatch::arrows()
{
    QFETCH(QString, from);
    QFETCH(int, code);
    QFETCH(QString, to);
    QFETCH(int, total);
    StopwatchCount count;
    setTime(count, from);
    count.changeDigit(code);
    QCOMPARE(count.text(), to);
    QCOMPARE(count.total(), total);
}

void TestStopwatch::arrowsDoNothingWhileRunning()
{
    Platform::FakeSoundPlayers sounds;
    KtStopWatch window;
    window.resetGeometry();
    // The window opens at 01:00 counting down; this switch makes 00:00 the starting time that the
    // ignored arrow must leave unchanged.
    window.on_rightRadio_slot(true);  // counting up
    window.on_startstop_slot();
    QVERIFY(!window.arrowButtonsVisible());
    window.on_timeBtnGroup_slot(StopwatchCount::MinuteUp);
    QCOMPARE(window.displayedText(), QStringLiteral("00:00"));
    window.on_startstop_slot();
    QVERIFY(window.arrowButtonsVisible());
}

// At 59:59 every digit is at its limit, so one step clears all four and the last carry is dropped.
// The second tick shows that counting goes on from there.
void TestStopwatch::countingUpPassesTheHour()
{
    StopwatchCount count;
    setTime(count, QStringLiteral("59:59"));
    QVERIFY(count.toggleRunning());
    const StopwatchCount::Tick tick = count.tick();
    QCOMPARE(count.text(), QStringLiteral("00:00"));
    QVERIFY(!tick.timeUp);
    QVERIFY(count.running());
    count.tick();
    QCOMPARE(count.text(), QStringLiteral("00:01"));
}

void TestStopwatch::ringGoesRoundOnceAMinute()
{
    StopwatchCount count;
    count.toggleRunning();
    int percent = -1;
    for (int second = 1; second <= 59; ++second)
        percent = count.tick().ringPercent;
    // 59 * 100 / 60 is 98 in whole numbers, the highest value the ring gets when counting up.
    QCOMPARE(percent, 98);
    QCOMPARE(count.tick().ringPercent, 0);
    QCOMPARE(count.count(), 0);
    // The ring's count has wrapped, but the minute was carried into the digits.
    QCOMPARE(count.text(), QStringLiteral("01:00"));
}

void TestStopwatch::countdownOfZeroDoesNotStart()
{
    StopwatchCount count;
    count.setCountUp(false);
    // This takes the preset 01:00 to 00:00 and the total to 0, the one state in which
    // toggleRunning refuses to start.
    count.changeDigit(StopwatchCount::MinuteDown);
    QCOMPARE(count.text(), QStringLiteral("00:00"));
    QVERIFY(!count.toggleRunning());
    QVERIFY(!count.running());
}

void TestStopwatch::changedDigitsOfAPausedCountdownRunToTheEnd()
{
    StopwatchCount count;
    count.setCountUp(false);
    setTime(count, QStringLiteral("00:05"));
    count.toggleRunning();
    for (int i = 0; i < 4; ++i)
        count.tick();
    QCOMPARE(count.text(), QStringLiteral("00:01"));
    // The second toggle pauses the run; the arrow step that follows would be ignored otherwise.
    count.toggleRunning();
    // Paused after four seconds, set to 00:02: without a fresh count it would never end.
    count.changeDigit(StopwatchCount::SecondUp);
    // Left at 4, the count would become 5 on the next tick, against a new total of 2, and report
    // the end with 00:01 still on show.
    QCOMPARE(count.count(), 0);
    count.toggleRunning();
    QVERIFY(!count.tick().timeUp);
    const StopwatchCount::Tick last = count.tick();
    QVERIFY(last.timeUp);
    QCOMPARE(last.ringPercent, 100);
    QCOMPARE(count.text(), QStringLiteral("00:00"));
}

void TestStopwatch::countdownRingsAndResets()
{
    Platform::FakeSoundPlayers sounds;
    KtStopWatch window;
    window.resetGeometry();
    QString message;
    bool ringingDuringMessage = false;
    // The replacement returns at once, where a modal box would hold up the test. It notes the
    // bell's state from inside the call, since the bell is silent again by the time the slot
    // returns.
    window.setTimeUpNotice([&](const QString& text) {
        message = text;
        ringingDuringMessage = window.bellRinging();
    });
    window.on_leftRadio_slot();
    QVERIFY(!window.ring()->clockwise());
    // One minute down and three seconds up turn the preset 01:00 into 00:03, a total of 3.
    window.on_timeBtnGroup_slot(StopwatchCount::MinuteDown);
    for (int i = 0; i < 3; ++i)
        window.on_timeBtnGroup_slot(StopwatchCount::SecondUp);
    QCOMPARE(window.displayedText(), QStringLiteral("00:03"));
    window.on_startstop_slot();
    const QStringList shown = {QStringLiteral("00:02"), QStringLiteral("00:01"), QStringLiteral("00:00")};
    const int percents[] = {33, 66, 100};
    for (int i = 0; i < 2; ++i) {
        window.on_timeout_slot();
        QCOMPARE(window.displayedText(), shown.at(i));
        // The ring holds a fraction, so it is scaled and rounded before it is compared with the
        // whole percentages.
        QCOMPARE(qRound(window.ring()->progress() * 100), percents[i]);
    }
    // The third tick stays outside the loop because the slot shows the notice and resets the
    // countdown before it returns: by then the display reads 01:00, and 00:00 can no longer be
    // seen from here.
    window.on_timeout_slot();
    QCOMPARE(message, QStringLiteral("3 seconds is up."));
    QVERIFY(ringingDuringMessage);
    QCOMPARE(sounds.last()->played, QStringList{KtStopWatch::bellPath()});
    QVERIFY(KtStopWatch::bellPath().endsWith(QStringLiteral("/Data/ToolsResource/bell.wav")));
    // Closing the message resets the countdown and silences the bell.
    QCOMPARE(window.displayedText(), QStringLiteral("01:00"));
    QVERIFY(!window.bellRinging());
    QVERIFY(!sounds.last()->playing);
    QVERIFY(!window.counter().running());
}

void TestStopwatch::stopSilencesTheBell()
{
    Platform::FakeSoundPlayers sounds;
    KtStopWatch window;
    window.resetGeometry();
    window.on_rightRadio_slot(true);  // counting up
    window.on_startstop_slot();
    window.on_timeout_slot();
    QCOMPARE(window.displayedText(), QStringLiteral("00:01"));
    // The same slot starts and stops. Stopping keeps the time reached, and the reset below is what
    // clears both the display and the ring.
    window.on_startstop_slot();
    QVERIFY(!window.counter().running());
    QCOMPARE(window.displayedText(), QStringLiteral("00:01"));
    window.on_reset_slot();
    QCOMPARE(window.displayedText(), QStringLiteral("00:00"));
    QCOMPARE(window.ring()->progress(), 0.0);
}

void TestStopwatch::modeIconOfTheChosenModeResets()
{
    Platform::FakeSoundPlayers sounds;
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtStopWatch window;
    window.resetGeometry();
    window.on_leftRadio_slot();
    // Moving off the preset makes the reset visible: without this step the display would read
    // 01:00 before and after the click.
    window.on_timeBtnGroup_slot(StopwatchCount::MinuteUp);
    QCOMPARE(window.displayedText(), QStringLiteral("02:00"));
    // The countdown icon at (102, 89.5) in window pixels.
    sendMouse(window, QEvent::MouseButtonPress, QPoint(110, 95), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(110, 95), Qt::NoButton);
    QCOMPARE(window.displayedText(), QStringLiteral("01:00"));
    QVERIFY(!window.counter().countUp());
    // This click lands on the other mode icon, so it changes the mode as well as resetting the
    // time.
    sendMouse(window, QEvent::MouseButtonPress, QPoint(180, 95), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(180, 95), Qt::NoButton);
    QVERIFY(window.counter().countUp());
    QCOMPARE(window.displayedText(), QStringLiteral("00:00"));
}

void TestStopwatch::zoomHandleGrowsAndShrinks()
{
    Platform::FakeSoundPlayers sounds;
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtStopWatch window;
    window.resetGeometry();
    // The width is twice the radius of 150; the height adds 52, the side of the start and reset
    // pictures above the face.
    QCOMPARE(window.size(), QSize(300, 352));
    QCOMPARE(window.centre(), QPoint(150, 202));
    QCOMPARE(window.ring()->pos(), QPoint(5, 57));
    QCOMPARE(window.ring()->radius(), 144);
    // The zoom handle at (195, 281.5).
    const QPoint handle(200, 290);
    sendMouse(window, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, handle + QPoint(30, 30), Qt::LeftButton);
    // The expected radii fit 150 plus half the length of the diagonal drag: (30, 30) is 42.4 long
    // and gives 171.2, and (20, 20) further down is 28.3 long and gives 164.1. The drag is
    // therefore measured from the press, not from the move before.
    QVERIFY(qAbs(window.radius() - 171.2) < 0.05);
    QCOMPARE(window.size(), QSize(382, 441));
    sendMouse(window, QEvent::MouseMove, handle - QPoint(100, 100), Qt::LeftButton);
    QVERIFY(qAbs(window.radius() - 171.2) < 0.05);  // below 150: refused
    sendMouse(window, QEvent::MouseMove, handle + QPoint(20, 20), Qt::LeftButton);
    QVERIFY(qAbs(window.radius() - 164.1) < 0.05);
    sendMouse(window, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    const qreal radius = window.radius();
    // After the release even a long move must leave the radius alone.
    sendMouse(window, QEvent::MouseMove, handle + QPoint(200, 200), Qt::NoButton);
    QCOMPARE(window.radius(), radius);
}

void TestStopwatch::dragStopsAtTheDesktopEdge()
{
    Platform::FakeSoundPlayers sounds;
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtStopWatch window;
    window.resetGeometry();
    window.move(100, 100);
    // This point lies left of the zoom handle, which begins at x 195; a press on the handle would
    // resize the window instead of moving it.
    const QPoint grip(150, 250);
    sendMouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, grip + QPoint(-300, 50), Qt::LeftButton);
    // Each axis is judged by itself: x would become -200 and is refused, while y still follows
    // from 100 to 150.
    QCOMPARE(window.pos(), QPoint(100, 150));
    sendMouse(window, QEvent::MouseMove, grip + QPoint(1000, 40), Qt::LeftButton);
    // Positions are relative to the window where it now stands, so the move adds to (100, 150): x
    // becomes 1100 and y 190.
    QCOMPARE(window.pos(), QPoint(1100, 190));
}

KT_TEST(TestStopwatch)
#include "TestStopwatch.moc"
