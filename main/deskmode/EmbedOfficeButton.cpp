/*
 * Builds a small tool window around a scaled picture and sorts each left press by where it lands.
 * The split between frame and picture is computed once in setImage, and painting, hit testing and
 * the cursor shape all use that rectangle. A press stores its region and position; moves then drag
 * the window if the press was on the frame, and the release emits a click if it was on the
 * picture. The release position plays no part in that choice.
 */
#include "deskmode/EmbedOfficeButton.h"

#include "utils/ScreenScale.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPictureSize = 36;

// Keeps the frame and corners from shrinking below their design size: a factor of 0.8 counts as 1,
// while 1.5 stays 1.5.
float singleFactor()
{
    return qMax(1.0f, getScreenScaleFactor());
}

} // namespace

EmbedOfficeButton::EmbedOfficeButton(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hover.
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(windowFlags() | Qt::Tool);
    const float f = getScreenScaleFactor();
    const int side = f > 1 ? int(kPictureSize * f) : kPictureSize;
    setImage(QImage(QLatin1String(kOfficeMark)), QSize(side, side));
}

void EmbedOfficeButton::setImage(const QImage& image, const QSize& size)
{
    m_image = image;
    // Only a size with both sides 0 falls back to the picture's own.
    const QSize area = size.width() == 0 && size.height() == 0 ? image.size() : size;
    const float f = singleFactor();
    // The frame is rounded down once for both sides, the margin once per side. At factor 1.25 the
    // frame takes 25 pixels and each margin 12, so a 45 pixel picture gets a window of 70 and a
    // rectangle of 46.
    const int frame = int(2 * m_margin * f);
    resize(area.width() + frame, area.height() + frame);
    const int m = int(m_margin * f);
    m_iconRect = rect().adjusted(m, m, -m, -m);
    update();
}

int EmbedOfficeButton::regionAt(const QPoint& point) const
{
    return m_iconRect.contains(point) ? 2 : 1;
}

void EmbedOfficeButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressRegion = regionAt(event->localPos().toPoint());
        m_pressPos = event->localPos().toPoint();
        m_pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void EmbedOfficeButton::mouseMoveEvent(QMouseEvent* event)
{
    // The stored position is relative to the window, so this keeps the grabbed point under the
    // pointer while the window moves.
    if (m_pressed && m_pressRegion == 1)
        move(pos() + event->pos() - m_pressPos);
    setCursor(m_iconRect.contains(event->pos()) ? Qt::ArrowCursor : Qt::SizeAllCursor);
    QWidget::mouseMoveEvent(event);
}

void EmbedOfficeButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        // Cleared before the signal, so a slot that runs during it finds no press pending.
        m_pressed = false;
        if (m_pressRegion == 2)
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void EmbedOfficeButton::enterEvent(QEvent* event)
{
    emit enter();
    QWidget::enterEvent(event);
}

void EmbedOfficeButton::leaveEvent(QEvent* event)
{
    emit leave();
    QWidget::leaveEvent(event);
}

void EmbedOfficeButton::paintEvent(QPaintEvent*)
{
    const float f = singleFactor();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A faint veil makes the translucent window visible over any desktop.
    painter.fillRect(rect(), QColor(0, 0, 0, 40));
    painter.drawImage(QRectF(m_iconRect.left(), m_iconRect.top(), m_iconRect.width(), m_iconRect.height()), m_image,
                      QRectF(0, 0, m_image.width(), m_image.height()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), m_cornerRadius * f, m_cornerRadius * f);
}
