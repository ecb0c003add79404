/*
 * Shows a small always-on-top button in place of a hidden window. standIn puts it where the window
 * was, and bringBack returns the window to wherever the button has been dragged. A press and
 * release that leaves the button in place emits on_buoyshow_signal.
 */
#include "buoyButton.h"

#include "KtSvgTransformPng.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

qreal enlarging()
{
    const qreal s = singleFactor();
    return s > 1 ? s : 1;
}

} // namespace

buoyButton::buoyButton(const QString& svgPath, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_iconPath(svgPath)
    , m_colour(color)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(scaleBySingle(54), scaleBySingle(54));
}

void buoyButton::standIn(QWidget& window)
{
    window.hide();
    move(window.pos());
    show();
}

void buoyButton::bringBack(QWidget& window)
{
    // With 1920 available, a 600 wide window and the button at x 1500 reach 2100, so the window
    // goes to x 1320.
    const QRect available = ToolScreen::primaryAvailableGeometry();
    QPoint p = pos();
    if (p.x() + window.width() > available.width())
        p.setX(available.width() - window.width());
    if (p.y() + window.height() > available.height())
        p.setY(available.height() - window.height());
    window.move(p);
    window.show();
    hide();
}

void buoyButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_pressPoint = event->localPos().toPoint();
    m_positionAtPress = pos();
}

void buoyButton::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the button, so a press at (10, 10) and a move to (15, 12) shift it
    // by (5, 2).
    if (m_dragging)
        move(pos() + event->localPos().toPoint() - m_pressPoint);
}

void buoyButton::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    if (pos() == m_positionAtPress)
        emit on_buoyshow_signal();
}

void buoyButton::paintEvent(QPaintEvent*)
{
    const qreal s = enlarging();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_colour);
    painter.setPen(Qt::transparent);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 20 * s, 20 * s, Qt::AbsoluteSize);
    const QPixmap icon = KtSvgTransformPng::instance()->toPixmap(m_iconPath, QSize(int(32 * s), int(32 * s)));
    // Centres the icon: at scale 1 a 32 pixel icon starts at (54 - 32) / 2 = 11.
    painter.drawPixmap(int((54 * s - icon.width()) * 0.5), int((54 * s - icon.height()) * 0.5), icon);
}
