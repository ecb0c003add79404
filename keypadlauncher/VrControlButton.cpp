/*
 * Paints a picture in the middle of a square widget and turns mouse events into signals and moves.
 * setPicture fixes the size in which paintEvent centres the picture, and a left press stores the
 * grab point that later moves and the release depend on. Each mouse handler emits its raw signal
 * before it acts, so a directly connected receiver still sees the old position and press state.
 */
#include "VrControlButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace {
// Other stay-on-top windows (the keyboard itself) come and go; the button takes the top again.
constexpr int kRaiseIntervalMs = 50;
} // namespace

VrControlButton::VrControlButton(QWidget* parent)
    : QWidget(parent)
    , m_raiseTimer(startTimer(kRaiseIntervalMs))
{
}

void VrControlButton::setPicture(const QImage& picture)
{
    m_picture = picture;
    // The diagonal is cut to a whole number: 54 x 54 gives 2 * 38.18 = 76.37, so 76. A null
    // picture gives 0.
    const int side = static_cast<int>(2 * std::hypot(picture.width() * 0.5, picture.height() * 0.5));
    resize(side, side);
}

void VrControlButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_raiseTimer)
        raise();
}

void VrControlButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPoint centre((width() - 1) / 2, (height() - 1) / 2);
    painter.translate(centre);
    painter.rotate(-m_rotation);
    painter.translate(-centre);

    const int left = (width() - m_picture.width()) / 2;
    const int top = (height() - m_picture.height()) / 2;
    // A QRect made from two points includes both corners, hence 7 here against 6: with left = 11
    // it spans 17 to 58, the same 42 pixels as the frame below.
    painter.fillRect(QRect(QPoint(left + 6, top + 6),
                           QPoint(left + m_picture.width() - 7, top + m_picture.height() - 7)),
                     QColor(0, 0, 0, 40));
    painter.drawImage(left, top, m_picture);
    painter.drawRoundedRect(QRect(left + 6, top + 6, m_picture.width() - 12, m_picture.height() - 12), 4, 4,
                            Qt::AbsoluteSize);
}

void VrControlButton::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event);
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->localPos().toPoint();
        m_pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void VrControlButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event);
    // Positions are relative to the button, which moves along, so the grab point stays valid for
    // the whole drag: pressed at x 20 and moved to 120, the button shifts by 100 and the finger is
    // at 20 again.
    if (m_pressed)
        move(pos() + event->localPos().toPoint() - m_pressPoint);
    QWidget::mouseMoveEvent(event);
}

void VrControlButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
    if (m_pressed) {
        m_pressed = false;
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}
