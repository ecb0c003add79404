/*
 * Paints a round button from its fill, its SVG and its pressed state, and turns mouse movement
 * with the left button held into steps of movement. The setters only store a value and ask for a
 * repaint. Mouse events are passed on to QToolButton, so clicked() works as usual, even after a
 * drag that ends over the button.
 */
#include "deskmode_two/KtDeskModeButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

const QColor kDeskFill(236, 236, 236, 255);
const QColor kDeskSelectedFill(217, 150, 94, 255);

} // namespace

KtDeskModeButton::KtDeskModeButton(const QSize& size, const QString& svgPath, QWidget* parent)
    : QToolButton(parent)
    , m_size(size)
    , m_svgPath(svgPath)
    , m_fill(kDeskFill)
{
    // A fixed size keeps a layout from stretching the circle.
    setFixedSize(size);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void KtDeskModeButton::setSelected(bool selected)
{
    m_selected = selected;
    m_fill = selected ? kDeskSelectedFill : kDeskFill;
    update();
}

void KtDeskModeButton::setSvgPath(const QString& svgPath)
{
    m_svgPath = svgPath;
    update();
}

void KtDeskModeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    const int w = width();
    const int h = height();
    // At 80 pixels b is 1: a ring 1 pixel wide, a gap of 1, then a disc of 76 pixels from (2, 2).
    // Below 50 pixels b is 0 and no ring is left.
    const int b = w / 50;
    QPainterPath ring;
    ring.addEllipse(QRectF(0, 0, w, h));
    QPainterPath inner;
    inner.addEllipse(QRectF(b, b, w - 2 * b, h - 2 * b));
    painter.drawPath(ring.subtracted(inner));
    painter.drawEllipse(QRect(QPoint(2 * b, 2 * b), QPoint(w - 1 - 2 * b, h - 1 - 2 * b)));
    // An empty path is allowed and leaves the plain disc.
    if (m_svgPath.isEmpty())
        return;
    QRect icon(2 * b, 2 * b, w - 4 * b, h - 4 * b);
    if (m_pressed)
        icon.translate(2, 2);
    QSvgRenderer(m_svgPath).render(&painter, icon);
}

void KtDeskModeButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Screen coordinates are used because the button itself moves with the toolbar during a
        // drag, which would distort local ones.
        m_lastX = event->globalPos().x();
        m_lastY = event->globalPos().y();
        update();
    }
    QToolButton::mousePressEvent(event);
}

void KtDeskModeButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        const QPoint now = event->globalPos();
        // A step, not the distance from the press: from (100, 100) to (103, 101) and then (105,
        // 101) gives (3, 1) and (2, 0), which the receiver adds up.
        emit onMoveSignal(QPoint(now.x() - m_lastX, now.y() - m_lastY));
        m_lastX = now.x();
        m_lastY = now.y();
    }
    QToolButton::mouseMoveEvent(event);
}

void KtDeskModeButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        update();
    }
    QToolButton::mouseReleaseEvent(event);
}
