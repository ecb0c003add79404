#pragma once
// The question timer of the classroom-response system: a dial in its own frameless, always-on-top
// tool window that counts down from a time limit (or up from zero when the limit is 0), shows the
// whole seconds inside a black disc, sweeps a ring of 100 ticks once a second, shrinks a pie with
// the time left and blinks through the last five seconds of a countdown. From the tick on which
// less than a second is left it emits stopQuestion() on every tick, until its owner stops it. A
// pause button, and a drag anywhere moves it within the desktop. Nothing in the board program
// opens it yet. GUI thread only.

#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QWidget>

#include <functional>

class KtPushButton;
class QTimer;

class KtTimer : public QWidget
{
    Q_OBJECT

public:
    explicit KtTimer(QWidget* parent = nullptr);

    // The time limit in seconds; 0 counts up. Changes the value shown, not the running state.
    void setSeconds(int seconds);
    // Runs from the limit (the time of earlier runs since the last stop still counts).
    void start();
    // Back to the limit last set, idle.
    void stop();
    // The seconds gone since the start: whole seconds, truncated.
    double elapsedSeconds() const;
    // Red ticks swept on white for an even second, white on red for an odd one.
    void setTickColors(double seconds);

    // What the dial shows now, as the painting draws it.
    struct Dial
    {
        int seconds = 0;       // the digits
        int hundredths = 0;    // the ticks swept in the current second
        bool pie = false;      // a countdown draws the pie of the time left
        int pieSpan = 0;       // its span from 12 o'clock, in 1/16 degree (counter-clockwise)
        bool blinkDark = false;  // the pie and the digits turn black (the last five seconds)
        int digitPoints = 40;  // the digits' point size before scaling
    };
    Dial dial() const;

    // Where the time comes from; the system clock unless replaced (tests drive the time).
    void setClock(std::function<QDateTime()> clock);

    bool isRunning() const;
    bool isPaused() const { return m_bPaused; }
    KtPushButton* pauseButton() const { return m_pBtnPause; }

signals:
    void stopQuestion();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void timerTick();
    void on_btnPause_clicked();

private:
    QDateTime now() const;

    int m_nSeconds = 0;
    bool m_bCountDown = false;
    QWidget* m_pDesktop = nullptr;
    QPoint m_ptDragOffset;
    QTimer* m_pTimer = nullptr;
    int m_nMilliseconds = 0;
    int m_nRunMilliseconds = 0;
    QDateTime m_dtStart;
    bool m_bPaused = false;
    int m_nInitialSeconds = 0;
    QColor m_colorDone = Qt::red;
    QColor m_colorRest = Qt::white;
    KtPushButton* m_pBtnPause = nullptr;
    std::function<QDateTime()> m_clock;
};
