#pragma once
// The board's stopwatch and minute count-down: a frameless, translucent window as large as the
// desktop on which a round face is drawn at a movable centre, with the stopwatch program's progress
// ring and counting, a minutes:seconds reading set digit by digit with eight arrows, start and
// reset pictures above the ring and two mode icons. Moved and resized as the board's clock. The end
// of a count-down only resets it: the bell stays silent.

#include "StopwatchCount.h"

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class Board;
class KtCirque;
class KtToolButton;
class QButtonGroup;
class QLabel;
class QLCDNumber;
class QTimer;

class KtStopWatch2 : public QWidget
{
    Q_OBJECT

public:
    explicit KtStopWatch2(Board* board, QWidget* parent = nullptr);

    qreal radius() const { return m_radius; }
    qreal ringWidth() const { return m_ringWidth; }
    qreal buttonSize() const { return m_buttonSize; }
    qreal iconSize() const { return m_iconSize; }
    QPoint centre() const { return QPoint(m_centreX, m_centreY); }
    const StopwatchCount& count() const { return m_count; }
    QString displayedText() const { return m_count.text(); }
    KtCirque* cirque() const { return m_cirque; }
    bool arrowsVisible() const;
    bool isPinching() const { return m_pinching; }
    KtToolButton* arrowButton(int id) const { return m_arrowButtons[id]; }

    // As the board clock's: true when the pinch was over the face and handled there.
    bool handlePinch(Qt::GestureState state, qreal scaleFactor, const QPoint& cursor);

public slots:
    void on_startstop_slot();
    void on_reset_slot();
    void on_rightRadio_slot(bool checked);
    void on_leftRadio_slot(bool checked);
    void on_timeBtnGroup_slot(int id);
    void on_belltimeout_slot();
    void on_timerButton_slot();
    void on_timeout_slot();
    void on_close_slot();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void initSizes();
    void setRadius(qreal radius);
    void applyRadiusToControls();
    void showTime();
    void setArrowsVisible(bool visible);

    QPointer<Board> m_board;
    bool m_pressed = false;
    bool m_pinching = false;
    QPoint m_lastPoint;
    int m_centreX = 0;
    int m_centreY = 0;
    QPainterPath m_ringPath;
    StopwatchCount m_count;
    int m_pressedButton = 0;
    int m_bellState = 0;
    qreal m_radius = 150;
    qreal m_ringWidth = 15;
    qreal m_inset = 18;
    qreal m_cirqueThickness = 4;
    qreal m_buttonSize = 52;
    qreal m_iconSize = 24;
    int m_lcdHeightBase = 85;
    KtCirque* m_cirque = nullptr;
    QWidget* m_container = nullptr;
    QLCDNumber* m_lcd = nullptr;
    KtToolButton* m_arrowButtons[8] = {};
    QButtonGroup* m_arrowGroup = nullptr;
    QLabel* m_bellLabel = nullptr;
    QTimer* m_bellTimer = nullptr;
    QTimer* m_tickTimer = nullptr;
    QTimer* m_buttonTimer = nullptr;
    KtToolButton* m_closeButton = nullptr;
};
