/*
 * A frameless, translucent window, painted as a rounded square with an icon, that the left button
 * drags and that reports a click. The press stores where the window stood, moves shift it, and the
 * release compares positions to tell a click from a drag. standIn() and bringBack() swap it with a
 * tool window.
 */
#include "buoyButton.h"

#include "ClassroomServices.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPoint>

namespace {

// At least 1, so that a factor below 1 does not shrink the corners and the icon.
qreal enlarging()
{
    const qreal s = Vorin::Common::classroomServices().rule.factors().single;
    return s > 1 ? s : 1;
}

} // namespace

struct buoyButton::Private
{
    bool dragging = false;
    QPoint pressPoint;
    QPoint positionAtPress;
    QString iconPath;
    QColor colour;
};

buoyButton::buoyButton(const QString& svgPath, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->iconPath = svgPath;
    d->colour = color;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const Vorin::Common::ScreenRule& rule = Vorin::Common::classroomServices().rule;
    setFixedSize(rule.single(54), rule.single(54));
}

buoyButton::~buoyButton() = default;

void buoyButton::standIn(QWidget& window)
{
    window.hide();
    move(window.pos());
    show();
}

void buoyButton::bringBack(QWidget& window)
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    QPoint p = pos();
    // On an area 1920 wide, a window 400 wide with the button at x 1800 goes to 1920 - 400 = 1520.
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
    d->dragging = true;
    d->pressPoint = event->localPos().toPoint();
    d->positionAtPress = pos();
}

void buoyButton::mouseMoveEvent(QMouseEvent* event)
{
    // The point is local to the window that moves: pressed at 10 and now at 15, the window goes 5
    // further and the pointer is at 10 again.
    if (d->dragging)
        move(pos() + event->localPos().toPoint() - d->pressPoint);
}

void buoyButton::mouseReleaseEvent(QMouseEvent*)
{
    d->dragging = false;
    if (pos() == d->positionAtPress)
        emit on_buoyshow_signal();
}

void buoyButton::paintEvent(QPaintEvent*)
{
    const qreal s = enlarging();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(d->colour);
    painter.setPen(Qt::transparent);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 20 * s, 20 * s, Qt::AbsoluteSize);
    // At factor 1 an icon 32 wide is placed at (54 - 32) * 0.5 = 11.
    const QPixmap icon = Vorin::Common::classroomSvg(d->iconPath, QSize(int(32 * s), int(32 * s)));
    painter.drawPixmap(int((54 * s - icon.width()) * 0.5), int((54 * s - icon.height()) * 0.5), icon);
}
