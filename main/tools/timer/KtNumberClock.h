#pragma once
// The timer window's current-time display, "hh:mm:ss", brought up to date every second.

#include <QWidget>

class QLCDNumber;
class QTimer;

class KtNumberClock : public QWidget
{
    Q_OBJECT

public:
    explicit KtNumberClock(QWidget* parent = nullptr);

    QString displayText() const { return m_shown; }

public slots:
    void showTime();

private:
    QLCDNumber* m_lcd = nullptr;
    QTimer* m_timer = nullptr;
    QString m_shown;
};
