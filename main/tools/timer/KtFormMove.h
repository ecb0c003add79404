#pragma once
// Gives a top-level window a flick: a fast enough left-button drag and release slides the window
// on in the same direction for about three seconds, slowing down evenly and bouncing off the
// desktop's edges. It only watches the window's events and never takes one away from it.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class QTimer;
class QWidget;

class KtFormMove : public QObject
{
    Q_OBJECT

public:
    KtFormMove(QWidget* target, QObject* parent = nullptr);

    bool isSliding() const;
    double angle() const { return m_angle; }
    double speed() const { return m_speed; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_timeout_slot();

private:
    void startInertia();

    QWidget* m_target = nullptr;
    QPoint m_startPos;
    QPoint m_endPos;
    double m_angle = 0.0;
    QElapsedTimer m_pressTime;
    QTimer* m_timer = nullptr;
    double m_speed = 0.0;
    double m_step = 0.0;
    double m_deceleration = 0.0;
};
