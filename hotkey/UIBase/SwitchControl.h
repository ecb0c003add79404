#pragma once
// A painted on/off switch: a capsule track (grey off, blue on) with a round knob that rests on the
// left when off and on the right when on. The user drags the knob or clicks a half; the side of
// the release alone decides the new state. On after construction; the owner sets its size.

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

class SwitchControl : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchControl(QWidget* parent = nullptr);

    // Stores the state, announces it even when unchanged, and repaints at once.
    void setChecked(bool on);
    bool isChecked() const { return m_checked; }

    // Where the knob is painted now: at rest, or following a drag.
    QRect knobRect() const;

    void drawPressBackground(QPainter* painter);
    // The knob at its resting place.
    void drawPressSlide(QPainter* painter);

signals:
    void stateChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect knobAt(int x) const;
    void drawKnob(QPainter* painter, int x);

    const QColor m_offTop;
    const QColor m_offBottom;
    const QColor m_onTop;
    const QColor m_onBottom;
    const QColor m_knobTop;
    const QColor m_knobBottom;
    bool m_checked = true;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressX = 0;
    int m_dragX = 0;
};
