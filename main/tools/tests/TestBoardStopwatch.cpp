// The board's stopwatch over the desktop: start and reset, the count-down's end, the count-up's
// wrap, the digit arrows and the face's pictures as buttons. The seconds are ticked by hand.

#include "tools/timer/KtStopWatch2.h"

#include "KtCirque.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtTestRegistry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Calls the slot synchronously, once for each simulated second. No event loop runs between the
// calls, so no timer can add a tick of its own and the texts checked afterwards are exact.
void seconds(KtStopWatch2& watch, int times)
{
    for (int i = 0; i < times; ++i)
        watch.on_timeout_slot();
}

// Takes a point in the widget's own coordinates and sends a whole click there. The events go
// straight to the widget, so this works on a watch that was not shown, and the widget has reacted
// by the time the call returns.
void pressAt(QWidget& widget, const QPointF& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    // In Qt's convention the held buttons of a release leave out the button just let go, hence
    // NoButton here and LeftButton in the press.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at.toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

class TestBoardStopwatch : public QObject
{
    Q_OBJECT

private slots:
    void zeroCountDownDoesNotStart()
    {
        KtStopWatch2 watch(nullptr);
        watch.on_leftRadio_slot(true);
        QCOMPARE(watch.displayedText(), QStringLiteral("01:00"));
        // One minute down from the count-down's initial 01:00 gives exactly zero, the one value
        // from which a count-down has nothing to count.
        watch.on_timeBtnGroup_slot(StopwatchCount::MinuteDown);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:00"));
        // The start picture above the ring.
        const QPointF start = watch.centre() + QPointF(0, -watch.radius() - 0.5 * watch.buttonSize());
        pressAt(watch, start);
        QVERIFY(!watch.count().running());
        QVERIFY(watch.arrowsVisible());
    }

    void countDownEndsWithAReset()
    {
        KtStopWatch2 watch(nullptr);
        watch.on_leftRadio_slot(true);
        watch.on_startstop_slot();
        QVERIFY(watch.count().running());
        QVERIFY(!watch.arrowsVisible());
        // From 01:00, 59 ticks leave 00:01 with the count still running. The sixtieth reaches
        // zero, and the watch then shows the set time 01:00 again instead of 00:00, with the dial
        // emptied.
        seconds(watch, 59);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:01"));
        QVERIFY(watch.count().running());
        seconds(watch, 1);
        QCOMPARE(watch.displayedText(), QStringLiteral("01:00"));
        QVERIFY(!watch.count().running());
        QVERIFY(watch.arrowsVisible());
        QCOMPARE(watch.cirque()->progress(), 0.0);
    }

    void countUpWrapsAndEmptiesTheDialEachMinute()
    {
        KtStopWatch2 watch(nullptr);
        // Each down arrow wraps its own zero digit without borrowing: the tens go from 0 to 5, the
        // units from 0 to 9, so 00:00 becomes 59:59.
        for (int id : {StopwatchCount::TenMinutesDown, StopwatchCount::MinuteDown, StopwatchCount::TenSecondsDown,
                       StopwatchCount::SecondDown})
            watch.on_timeBtnGroup_slot(id);
        QCOMPARE(watch.displayedText(), QStringLiteral("59:59"));
        watch.on_startstop_slot();
        seconds(watch, 1);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:00"));
        seconds(watch, 29);
        // The dial stands one second ahead of the digits: at 00:29 it shows 30/60 = 0.5, and at
        // 00:59 the full turn of 60/60 appears as 0.0.
        QCOMPARE(watch.cirque()->progress(), 0.5);
        seconds(watch, 30);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:59"));
        QCOMPARE(watch.cirque()->progress(), 0.0);
    }

    void arrowsWrapWithoutCarryAndIdleWhileRunning()
    {
        KtStopWatch2 watch(nullptr);
        for (int i = 0; i < 5; ++i)
            watch.on_timeBtnGroup_slot(StopwatchCount::TenSecondsUp);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:50"));
        // The sixth press takes the tens of seconds from 5 to 0 and leaves the minutes alone, so
        // the text is 00:00 and not 01:00.
        watch.on_timeBtnGroup_slot(StopwatchCount::TenSecondsUp);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:00"));
        watch.arrowButton(StopwatchCount::MinuteUp)->click();
        QCOMPARE(watch.displayedText(), QStringLiteral("01:00"));
        watch.on_startstop_slot();
        watch.on_timeBtnGroup_slot(StopwatchCount::MinuteUp);
        QCOMPARE(watch.displayedText(), QStringLiteral("01:00"));
        // Stopped by the start picture; the reset picture clears.
        watch.on_startstop_slot();
        QVERIFY(!watch.count().running());
        // The added 5 moves the press inside the picture, off its edge. With the initial radius of
        // 150 the offset from the centre is (95, -137.5).
        const QPointF reset = watch.centre() + QPointF(0.6 * watch.radius() + 5, -0.95 * watch.radius() + 5);
        pressAt(watch, reset);
        QCOMPARE(watch.displayedText(), QStringLiteral("00:00"));
    }

    void modeIconsAndClose()
    {
        KtStopWatch2 watch(nullptr);
        const qreal s = watch.iconSize();
        pressAt(watch, watch.centre() + QPointF(-1.5 * s, -0.75 * watch.radius() + s / 2));
        QVERIFY(!watch.count().countUp());
        QCOMPARE(watch.displayedText(), QStringLiteral("01:00"));
        QVERIFY(!watch.cirque()->clockwise());
        pressAt(watch, watch.centre() + QPointF(1.5 * s, -0.75 * watch.radius() + s / 2));
        QVERIFY(watch.count().countUp());
        watch.show();
        watch.on_startstop_slot();
        // Closing a running watch must also stop and clear it, or it would count on while hidden.
        watch.on_close_slot();
        QVERIFY(!watch.isVisible());
        QVERIFY(!watch.count().running());
        QCOMPARE(watch.displayedText(), QStringLiteral("00:00"));
    }

    void pinchBesideTheFaceLeavesIt()
    {
        KtStopWatch2 watch(nullptr);
        // With radius 150 the point lies 180 to the right of the centre, outside the face. That
        // pinch is refused and changes nothing; the same one at the centre scales 150 by 1.5 to
        // 225.
        const QPoint beside = watch.centre() + QPoint(int(watch.radius()) + 30, 0);
        QVERIFY(!watch.handlePinch(Qt::GestureUpdated, 1.5, beside));
        QCOMPARE(watch.radius(), 150.0);
        QVERIFY(watch.handlePinch(Qt::GestureUpdated, 1.5, watch.centre()));
        QCOMPARE(watch.radius(), 225.0);
    }
};

KT_TEST(TestBoardStopwatch)
#include "TestBoardStopwatch.moc"
