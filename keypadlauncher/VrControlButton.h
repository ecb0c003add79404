#pragma once
// A round-cornered picture button that stays above every window and follows the finger that drags
// it. Every press and release with the left button is a click, whether the button moved or not.

#include <QImage>
#include <QPoint>
#include <QWidget>

class QMouseEvent;

class VrControlButton : public QWidget
{
    Q_OBJECT

public:
    explicit VrControlButton(QWidget* parent = nullptr);

    // Keeps the picture and makes the button a square as wide as the picture's diagonal.
    void setPicture(const QImage& picture);

signals:
    void clicked();
    void mousePressed(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal m_rotation = 0;   // degrees; the square leaves room to turn the picture, nothing turns it yet
    QImage m_picture;
    QPoint m_pressPoint;
    bool m_pressed = false;
    int m_raiseTimer = 0;
};
