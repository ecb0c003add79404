#pragma once
// The board's small timer window: the current time, a count-up or a count-down above six icon
// buttons (the three displays, start or pause, clean, the count-down length). Both timers start,
// pause and clear together, whichever of them is shown; every change of display stops and clears
// them.

#include "TimerWindowFrame.h"

#include <QWidget>

#include <memory>

class KtNumberClock;
class KtPourTimerSetting;
class KtTimerForm;
class KtTimerPourForm;
class QToolButton;

class KtTimerSetting : public QWidget
{
    Q_OBJECT

public:
    explicit KtTimerSetting(QWidget* parent = nullptr);
    ~KtTimerSetting() override;

    int displayMode() const { return m_displayMode; }
    QString startText() const { return m_startText; }
    QString pourTime() const { return m_pourTime; }
    KtNumberClock* numberClock() const { return m_numberClock; }
    KtTimerForm* timerForm() const { return m_timerForm; }
    KtTimerPourForm* pourForm() const { return m_pourForm; }
    QToolButton* startButton() const { return m_startButton; }
    QToolButton* cleanButton() const { return m_cleanButton; }
    QToolButton* settingButton() const { return m_settingButton; }
    // The count-down setting window, made at the first click on the setting button and reused.
    KtPourTimerSetting* pourSetting() const { return m_pourSetting.get(); }

signals:
    // The start button's text before the press: "Start" starts the displays, "Pause" stops them.
    void on_start_signal(const QString& text);
    void on_setting_pour_time_signal(const QString& minutes);
    void on_clearn_signal();
    void onClose();

public slots:
    void on_clock_slots();
    void on_timer_slots();
    void on_timer_pour_slots();
    void on_start_btn_click_slots();
    void on_clearn_btn_click_slots();
    void on_setting_btn_click_slots();
    void on_set_time_pour_slots(const QString& minutes);
    void on_stop_slots();
    void onMoveDistance(const QPoint& distance);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void resetTimers();
    void showDisplay(int mode);
    void showStopped();

    QToolButton* m_clockButton = nullptr;
    QToolButton* m_stopwatchButton = nullptr;
    QToolButton* m_pourButton = nullptr;
    QToolButton* m_startButton = nullptr;
    QToolButton* m_cleanButton = nullptr;
    QToolButton* m_settingButton = nullptr;
    KtNumberClock* m_numberClock = nullptr;
    KtTimerForm* m_timerForm = nullptr;
    KtTimerPourForm* m_pourForm = nullptr;
    std::unique_ptr<KtPourTimerSetting> m_pourSetting;
    TimerWindowFrame::Drag m_drag;
    QString m_startText = QStringLiteral("Start");
    QString m_pourTime = QStringLiteral("1");
    int m_displayMode = 0;
};
