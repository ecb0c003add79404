#pragma once
// The board's clock: a frameless, translucent window as large as the desktop on which the clock
// face (the clock program's) is drawn at a movable centre, analogue or digital. A drag inside the
// face moves it, a drag on its ring or a pinch over it resizes it; a pinch elsewhere goes to the
// board the clock was given.

#include "ClockFace.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Board;
class KtToolButton;
class QGestureEvent;
class QLCDNumber;
class QTimer;

class KtClock2 : public QWidget
{
    Q_OBJECT

public:
    explicit KtClock2(Board* board, QWidget* parent = nullptr);

    const ClockFaceGeometry& face() const { return m_face; }
    qreal radius() const { return m_face.radius; }
    QPoint centre() const { return QPoint(m_centreX, m_centreY); }
    bool isDigital() const { return m_digital; }
    bool isPinching() const { return m_pinching; }
    QLCDNumber* display() const { return m_lcd; }
    KtToolButton* closeButton() const { return m_closeButton; }
    // The numerals' font as painted.
    QFont numeralFont() const;
    // The time painted; the local time unless a test fixes it.
    void setTimeSource(std::function<QTime()> now);

    // A pinch at `cursor` (window coordinates). True when it was over the face and handled there;
    // false leaves the face as it was, for the board.
    bool handlePinch(Qt::GestureState state, qreal scaleFactor, const QPoint& cursor);

public slots:
    void on_simulateClock_slot();
    void on_numberClock_slot();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void initSizes();
    void setRadius(qreal radius);

    QPointer<Board> m_board;
    bool m_pinching = false;
    bool m_pressed = false;
    QPoint m_lastPoint;
    int m_centreX = 0;
    int m_centreY = 0;
    QPainterPath m_ringPath;
    ClockFaceGeometry m_face;
    bool m_digital = false;
    KtToolButton* m_closeButton = nullptr;
    QLCDNumber* m_lcd = nullptr;
    QTimer* m_repaintTimer = nullptr;
    std::function<QTime()> m_now;
};
