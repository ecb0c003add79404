/*
 * Paints the frame shared by the timer windows, tests their close corner and drags them. Painting
 * and hit test both measure the same picture, so the sensitive corner follows its size.
 */
#include "TimerWindowFrame.h"

#include "KtGuiWidget/KtGuiFunctions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

const char kTimerBackground[] = ":/svg/images/svg/toolpalette/background/bgImage2.png";
const char kTimerClosePicture[] = ":/svg/images/svg/toolpalette/image/close.png";

QPixmap closePicture()
{
    return QPixmap(QString::fromLatin1(kTimerClosePicture));
}

} // namespace

namespace TimerWindowFrame {

void paint(QWidget* window)
{
    QPainter painter(window);
    painter.save();
    // A 240 x 120 window gives an area 245 px wide that starts at x = -5. The painter is shifted
    // there so that the background can be drawn from (0, 0), and restored before the close
    // picture.
    const QRect area(QPoint(-5, 0), window->rect().bottomRight());
    painter.translate(area.topLeft());
    drawBkgImage(painter, QRect(QPoint(0, 0), area.size()), 0, 2, QString::fromLatin1(kTimerBackground));
    painter.restore();
    const QPixmap close = closePicture();
    painter.drawPixmap(window->frameGeometry().width() - close.width() - 2, 0, close);
}

bool onClosePicture(const QWidget* window, const QPoint& pos)
{
    const QPixmap close = closePicture();
    const int width = window->frameGeometry().width();
    // With a 20 px picture in a 240 px window, columns 218 to 238 count. A picture that fails to
    // load has no height, so no point hits.
    return pos.x() >= width - close.width() - 2 && pos.x() < width - 1 && pos.y() >= 0
           && pos.y() < close.height();
}

bool Drag::press(QWidget* window, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_dragging = true;
    // Grabbing a window at (500, 300) from (510, 320) stores (10, 20), which move subtracts from
    // each later cursor position.
    m_offset = event->globalPos() - window->frameGeometry().topLeft();
    return true;
}

bool Drag::move(QWidget* window, QMouseEvent* event, QPoint* moved)
{
    if (!m_dragging)
        return false;
    const QPoint before = window->pos();
    window->move(event->globalPos() - m_offset);
    if (moved)
        *moved = window->pos() - before;
    return true;
}

bool Drag::release()
{
    const bool was = m_dragging;
    m_dragging = false;
    return was;
}

} // namespace TimerWindowFrame
