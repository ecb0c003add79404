// The board's timer window and its displays: the count-down length typed in minutes, the
// count-down and count-up steps, the start, pause and clean buttons across the three displays,
// and the count-down setting window. The timers are ticked by hand.

#include "tools/timer/KtNumberClock.h"
#include "tools/timer/KtPourTimerSetting.h"
#include "tools/timer/KtTimerForm.h"
#include "tools/timer/KtTimerPourForm.h"
#include "tools/timer/KtTimerSetting.h"
#include "tools/timer/TimerCount.h"

#include "KtTestRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// One call of the slot takes off one hundredth of a second, so 100 ticks make a second.
void tick(KtTimerPourForm& form, int times)
{
    for (int i = 0; i < times; ++i)
        form.on_update_time_display();
}

// The same for the count-up form: 6001 ticks make one minute and one hundredth.
void tickUp(KtTimerForm& form, int times)
{
    for (int i = 0; i < times; ++i)
        form.update_lcdnum();
}

} // namespace

// Slots are called directly and time passes only through tick and tickUp. A test that presses
// Start does not run the event loop before its last check, so a running Qt timer adds no ticks of
// its own; a wait put in after Start could upset the exact values.
class TestBoardTimers : public QObject
{
    Q_OBJECT

private slots:
    // The text is a number of minutes and the display reads hours, minutes, seconds, hundredths:
    // 90 gives 1 hour 30 minutes, and 2.5 gives 2 minutes 30 seconds. Empty or unreadable text
    // gives zero.
    void countDownLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours and minutes") << "90" << "01:30:00:00";
        QTest::newRow("below an hour") << "59" << "00:59:00:00";
        QTest::newRow("tenths of a minute") << "2.5" << "00:02:30:00";
        // Still being typed: what was shown stays.
        QTest::newRow("trailing point") << "5." << "00:03:00:00";
        QTest::newRow("empty") << "" << "00:00:00:00";
        QTest::newRow("no number") << "abc" << "00:00:00:00";
    }
    void countDownLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        KtTimerPourForm form;
        // A first length of 3 minutes tells a text that is ignored from one that clears the
        // display: "5." leaves 00:03:00:00, while "abc" sets zero.
        form.on_lineEdit_textChanged(QStringLiteral("3"));
        form.on_lineEdit_textChanged(text);
        QCOMPARE(form.displayText(), shown);
    }

    void countDownRunsToZeroOnce()
    {
        KtTimerPourForm form;
        QSignalSpy stopped(&form, &KtTimerPourForm::on_time_stop_signal);
        form.on_lineEdit_textChanged(QStringLiteral("1"));
        QCOMPARE(form.displayText(), QStringLiteral("00:01:00:00"));
        form.on_Button_clicked(QStringLiteral("Start"));
        QVERIFY(form.isRunning());
        tick(form, 1);
        // Start loads 99 hundredths on top of the minute without taking a second off, so the first
        // tick shows 98 with the minute still whole.
        QCOMPARE(form.displayText(), QStringLiteral("00:01:00:98"));
        tick(form, 98);
        QCOMPARE(form.displayText(), QStringLiteral("00:01:00:00"));
        // With the hundredths at zero, this tick borrows from the seconds, which borrow from the
        // minute: 00:01:00:00 becomes 00:00:59:99.
        tick(form, 1);
        QCOMPARE(form.displayText(), QStringLiteral("00:00:59:99"));
        tick(form, 5998);
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(form.displayText(), QStringLiteral("00:00:00:01"));
        // 99 hundredths loaded by Start plus 6000 for the minute make 6099 ticks. The stop signal
        // comes on the tick that reaches zero, not on one after it.
        tick(form, 1); // the 6099th
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!form.isRunning());
        QCOMPARE(form.displayText(), QStringLiteral("00:00:00:00"));
        // A stray tick after the end borrows nothing.
        tick(form, 1);
        QVERIFY(form.remaining().isZero());
    }

    void countDownBorrowsAnHour()
    {
        KtTimerPourForm form;
        form.on_lineEdit_textChanged(QStringLiteral("60"));
        QCOMPARE(form.displayText(), QStringLiteral("01:00:00:00"));
        form.on_Button_clicked(QStringLiteral("Start"));
        // These use up the 99 hundredths loaded by Start; the hour is touched only by the 100th
        // tick, which borrows through minutes and seconds at once.
        tick(form, 99);
        QCOMPARE(form.displayText(), QStringLiteral("01:00:00:00"));
        tick(form, 1);
        QCOMPARE(form.displayText(), QStringLiteral("00:59:59:99"));
    }

    void countDownFromZeroCountsTheHundredths()
    {
        KtTimerPourForm form;
        QSignalSpy stopped(&form, &KtTimerPourForm::on_time_stop_signal);
        form.on_Button_clicked(QStringLiteral("Start"));
        // With no length typed, only the 99 hundredths loaded by Start are left, so the signal
        // comes on the 99th tick and not at once.
        tick(form, 98);
        QCOMPARE(stopped.count(), 0);
        tick(form, 1);
        QCOMPARE(stopped.count(), 1);
    }

    void pauseAndContinue()
    {
        KtTimerPourForm form;
        form.on_lineEdit_textChanged(QStringLiteral("1"));
        form.on_Button_clicked(QStringLiteral("Start"));
        // 6099 less 150 leaves 5949 hundredths, shown as 59 seconds and 49.
        tick(form, 150);
        QCOMPARE(form.displayText(), QStringLiteral("00:00:59:49"));
        form.on_Button_clicked(QStringLiteral("Pause"));
        QVERIFY(!form.isRunning());
        QCOMPARE(form.displayText(), QStringLiteral("00:00:59:49"));
        form.on_Button_clicked(QStringLiteral("Start"));
        // Continuing loads the hundredths afresh, so 59:49 goes on from 59:99 and the next tick
        // shows 59:98. The seconds and minutes are kept.
        QCOMPARE(form.remaining().hundredths, 99);
        tick(form, 1);
        QCOMPARE(form.displayText(), QStringLiteral("00:00:59:98"));
    }

    void countUpWrapsAfterADay()
    {
        // One hundredth below the last value of the day: the first step fills the hundredths, the
        // second carries through every field and wraps to zero without a day count.
        TimerCount count{23, 59, 59, 98};
        count.countUp();
        QCOMPARE(count.text(), QStringLiteral("23:59:59:99"));
        count.countUp();
        QCOMPARE(count.text(), QStringLiteral("00:00:00:00"));
        count = TimerCount{0, 59, 59, 99};
        count.countUp();
        QCOMPARE(count.text(), QStringLiteral("01:00:00:00"));

        KtTimerForm form;
        QCOMPARE(form.displayText(), QStringLiteral("00:00:00:00"));
        tickUp(form, 6001);
        QCOMPARE(form.displayText(), QStringLiteral("00:01:00:01"));
        form.on_CleanButton_clicked();
        // A single tick after cleaning shows that counting restarts from zero and not from the
        // 6001 reached before.
        tickUp(form, 1);
        QCOMPARE(form.displayText(), QStringLiteral("00:00:00:01"));
    }

    void settingWindowMinutes()
    {
        KtPourTimerSetting setting;
        QSignalSpy sent(&setting, &KtPourTimerSetting::on_send_min_signal);
        QSignalSpy caller(&setting, &KtPourTimerSetting::showCaller);
        setting.show();
        QLineEdit* edit = setting.minutesEdit();
        QCOMPARE(edit->text(), QStringLiteral("1"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1441"));
        // The fourth digit is refused as it is typed, so 1441 stays at 144. In the next case the
        // letter is dropped and the digits around it are kept.
        QCOMPARE(edit->text(), QStringLiteral("144"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("2x5"));
        QCOMPARE(edit->text(), QStringLiteral("25"));
        // OK does three things: it sends the text as typed, asks for the calling window to be
        // shown again, and hides the setting window.
        setting.on_OKButton_clicked();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toString(), QStringLiteral("25"));
        QCOMPARE(caller.count(), 1);
        QVERIFY(!setting.isVisible());
    }

    void settingWindowClosePictureOnlyHides()
    {
        KtPourTimerSetting setting;
        QSignalSpy sent(&setting, &KtPourTimerSetting::on_send_min_signal);
        QSignalSpy caller(&setting, &KtPourTimerSetting::showCaller);
        setting.show();
        QVERIFY(QTest::qWaitForWindowExposed(&setting));
        // A point 10 pixels from the right edge and 5 from the top lies on the close picture. It
        // brings the caller back as OK does, but sends no length.
        QTest::mouseClick(&setting, Qt::LeftButton, {}, QPoint(setting.width() - 10, 5));
        QCOMPARE(caller.count(), 1);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!setting.isVisible());
    }

    // Exactly one of the three displays is unhidden at a time. Mode 0 is the clock and mode 2 the
    // count-down, which opens with the default length of 1 minute. isHidden is used because
    // isVisible would be false for children of a window that was not shown.
    void timerWindowCountDownShowsTheLength()
    {
        KtTimerSetting window;
        QCOMPARE(window.displayMode(), 0);
        QVERIFY(!window.numberClock()->isHidden());
        window.on_timer_pour_slots();
        QCOMPARE(window.displayMode(), 2);
        QVERIFY(!window.pourForm()->isHidden());
        QVERIFY(window.numberClock()->isHidden());
        QVERIFY(window.timerForm()->isHidden());
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:01:00:00"));
    }

    void displayChangeStopsAndClearsBoth()
    {
        KtTimerSetting window;
        // Start runs the count-up and the count-down together, whichever display is showing, and
        // cleaning is disabled until they stop.
        window.on_start_btn_click_slots();
        QCOMPARE(window.startText(), QStringLiteral("Pause"));
        QVERIFY(!window.cleanButton()->isEnabled());
        QVERIFY(window.timerForm()->isRunning());
        QVERIFY(window.pourForm()->isRunning());
        tickUp(*window.timerForm(), 5);
        // Changing the display stops both forms and resets them: the count-up to zero, the
        // count-down to the stored length of 1 minute.
        window.on_timer_slots();
        QCOMPARE(window.startText(), QStringLiteral("Start"));
        QVERIFY(window.cleanButton()->isEnabled());
        QCOMPARE(window.startButton()->toolTip(), QStringLiteral("Start"));
        QVERIFY(!window.timerForm()->isRunning());
        QVERIFY(!window.pourForm()->isRunning());
        QCOMPARE(window.timerForm()->displayText(), QStringLiteral("00:00:00:00"));
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:01:00:00"));
    }

    void hiddenCountDownEndingChangesNothing()
    {
        KtTimerSetting window;
        window.on_timer_slots();
        window.on_start_btn_click_slots();
        // The full 6099 ticks end the count-down while the count-up is on display, so the button
        // must still say Pause and the count-up must go on.
        tick(*window.pourForm(), 6099);
        QVERIFY(!window.pourForm()->isRunning());
        QCOMPARE(window.startText(), QStringLiteral("Pause"));
        QVERIFY(window.timerForm()->isRunning());

        // Shown, its end stops the window and shows the stored length again.
        window.on_timer_pour_slots();
        window.on_start_btn_click_slots();
        // It takes 6099 ticks again because changing the display loaded the stored length anew.
        tick(*window.pourForm(), 6099);
        QCOMPARE(window.startText(), QStringLiteral("Start"));
        QVERIFY(window.cleanButton()->isEnabled());
        QVERIFY(!window.timerForm()->isRunning());
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:01:00:00"));
    }

    void cleanReloadsTheLength()
    {
        KtTimerSetting window;
        window.on_timer_pour_slots();
        window.on_start_btn_click_slots();
        tick(*window.pourForm(), 300);
        tickUp(*window.timerForm(), 300);
        // The same slot starts and pauses. The second call pauses first because the clean button
        // is disabled while the timers run.
        window.on_start_btn_click_slots();
        window.on_clearn_btn_click_slots();
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:01:00:00"));
        QCOMPARE(window.timerForm()->displayText(), QStringLiteral("00:00:00:00"));
    }

    void newLengthWhileRunningRestarts()
    {
        KtTimerSetting window;
        window.on_timer_pour_slots();
        window.on_start_btn_click_slots();
        tick(*window.pourForm(), 300);
        // Opening the setting window hides the timer window; OK there brings it back and passes
        // the new length on.
        window.on_setting_btn_click_slots();
        KtPourTimerSetting* setting = window.pourSetting();
        QVERIFY(setting);
        QVERIFY(setting->isVisible());
        QVERIFY(!window.isVisible());
        setting->minutesEdit()->setText(QStringLiteral("5"));
        setting->on_OKButton_clicked();
        QVERIFY(window.isVisible());
        QCOMPARE(window.pourTime(), QStringLiteral("5"));
        QVERIFY(window.pourForm()->isRunning());
        QCOMPARE(window.startText(), QStringLiteral("Pause"));
        tick(*window.pourForm(), 1);
        // The new length replaces what was left after 300 ticks and the count starts again by
        // itself, with 99 hundredths loaded as by Start, so one tick shows 98.
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:05:00:98"));

        // Stopped, a new length waits for Start; the setting window is the same one.
        window.on_start_btn_click_slots();
        window.on_setting_btn_click_slots();
        // The pointer taken earlier stays valid because the setting window is kept and reused
        // instead of being made anew.
        QCOMPARE(window.pourSetting(), setting);
        setting->minutesEdit()->setText(QStringLiteral("2"));
        setting->on_OKButton_clicked();
        QVERIFY(!window.pourForm()->isRunning());
        QCOMPARE(window.pourForm()->displayText(), QStringLiteral("00:02:00:00"));
    }

    void closePictureClosesTheWindow()
    {
        KtTimerSetting window;
        QSignalSpy closed(&window, &KtTimerSetting::onClose);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        auto mouse = [&](QEvent::Type type, const QPoint& at) {
            // As in real Qt events, a release reports no button still held, while a press and a
            // move report the left one.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(&window, &event);
        };
        mouse(QEvent::MouseButtonPress, QPoint(20, 100));
        mouse(QEvent::MouseMove, QPoint(50, 110));
        mouse(QEvent::MouseButtonRelease, QPoint(50, 110));
        // The pointer went from (20, 100) to (50, 110), so the window moves by (30, 10). The
        // position is polled because a window manager may apply the move late.
        QTRY_COMPARE_WITH_TIMEOUT(window.pos(), start + QPoint(30, 10), 10000);
        QCOMPARE(closed.count(), 0);
        // The close point is given in window coordinates, so it still holds after the drag. The
        // earlier release at (50, 110) closed nothing.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 10, 5));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window.isVisible());
    }

    void currentTimeReading()
    {
        KtNumberClock clock;
        // The time itself changes, so only its form is checked: it must parse as hours, minutes
        // and seconds.
        QVERIFY(QTime::fromString(clock.displayText(), QStringLiteral("hh:mm:ss")).isValid());
    }
};

KT_TEST(TestBoardTimers)
#include "TestBoardTimers.moc"
