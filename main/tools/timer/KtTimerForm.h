#pragma once
// The timer window's count-up display: hours, minutes, seconds and hundredths, one hundredth
// every 10 ms while it runs, back to zero after 23:59:59:99.

#include "TimerCount.h"

#include <QTimer>
#include <QWidget>

class QLCDNumber;

class KtTimerForm : public QWidget
{
    Q_OBJECT

public:
    explicit KtTimerForm(QWidget* parent = nullptr);

    bool isRunning() const { return m_timer.isActive(); }
    QString displayText() const { return m_shown; }

public slots:
    void on_CleanButton_clicked();
    // Exactly "Start" starts the count; any other text stops it.
    void on_Button_clicked(const QString& text);
    void update_lcdnum();

private:
    void showText(const QString& text);

    QTimer m_timer;
    TimerCount m_elapsed;
    QLCDNumber* m_lcd = nullptr;
    QString m_shown;
};
