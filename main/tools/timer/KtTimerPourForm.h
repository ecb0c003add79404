#pragma once
// The timer window's count-down display: hours, minutes, seconds and hundredths left, counted
// down every 10 ms while it runs. The length comes as a text of minutes ("90", "2.5").

#include "TimerCount.h"

#include <QTimer>
#include <QWidget>

class QLCDNumber;

class KtTimerPourForm : public QWidget
{
    Q_OBJECT

public:
    explicit KtTimerPourForm(QWidget* parent = nullptr);

    const TimerCount& remaining() const { return m_left; }
    bool isRunning() const { return m_timer.isActive(); }
    // What the display shows.
    QString displayText() const { return m_shown; }

signals:
    // The count-down reached zero.
    void on_time_stop_signal();

public slots:
    void on_update_time_display();
    void on_lineEdit_textChanged(const QString& text);
    // Exactly "Start" starts the count-down; any other text stops it and keeps the time left.
    void on_Button_clicked(const QString& text);
    void on_CleanButton_clicked();

private:
    void showText(const QString& text);
    void showRemaining();

    QTimer m_timer;
    TimerCount m_left;
    QLCDNumber* m_lcd = nullptr;
    QString m_shown;
};
