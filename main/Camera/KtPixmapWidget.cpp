/*
 * Keeps the frame twice: the source, and a copy scaled to the widget, which is the one painted. A
 * drag changes only the geometry, so the existing copy is clipped or uncovered; the smooth scaling
 * waits for the release. Each paint refreshes the drag strip that presses and hovering are tested
 * against.
 */
#include "Camera/KtPixmapWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The drag strip: 40 pixels wide at the right edge, 40 pixels clear of the top and 41 of the
// bottom (the corners stay for the live picture below).
constexpr int kCurtainZoneLeft = 41;
constexpr int kCurtainZoneRight = 2;
constexpr int kCurtainZoneTop = 40;
constexpr int kCurtainZoneBottom = 42;
constexpr int kCurtainEdgeWidth = 2;

} // namespace

KtPixmapWidget::KtPixmapWidget(const QPixmap& picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    // The resize cursor shows over the strip before any press.
    setMouseTracking(true);
}

void KtPixmapWidget::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void KtPixmapWidget::setPixmapSize(int w, int h)
{
    setGeometry(0, 0, w, h);
    if (m_picture.isNull())
        return;
    // Must follow setGeometry, because the scaling reads the size the widget really got within its
    // bounds.
    scaleShownPicture();
    update();
}

void KtPixmapWidget::scaleShownPicture()
{
    if (m_picture.isNull())
        return;
    m_shownPicture = m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

void KtPixmapWidget::updateDragZone()
{
    // Both corner points belong to the QRect: a widget of 200 by 300 gets x 159 to 198 and y 40 to
    // 258.
    m_dragZone = QRect(QPoint(width() - kCurtainZoneLeft, kCurtainZoneTop),
                       QPoint(width() - kCurtainZoneRight, height() - kCurtainZoneBottom));
}

void KtPixmapWidget::paintEvent(QPaintEvent*)
{
    updateDragZone();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_shownPicture);
    painter.setPen(QPen(Qt::gray, kCurtainEdgeWidth, Qt::DotLine));
    painter.drawLine(width() - kCurtainEdgeWidth, 0, width() - kCurtainEdgeWidth, height());
}

void KtPixmapWidget::showEvent(QShowEvent* event)
{
    scaleShownPicture();
    QWidget::showEvent(event);
}

void KtPixmapWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPoint = event->pos();
        // Decided at the press, so a resize goes on when the pointer leaves the strip.
        m_inZone = m_dragZone.contains(m_pressPoint);
        m_startPosition = pos();
        m_startWidth = width();
        m_startHeight = height();
    }
    QWidget::mousePressEvent(event);
}

void KtPixmapWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && m_inZone) {
        // Measured from the press, not from the last move: a start width of 200, pressed at x 180
        // and now at 230, gives 250. The left edge stays put, so widget coordinates remain
        // comparable while the width changes.
        const int w = qMax(m_startWidth + event->pos().x() - m_pressPoint.x(), minimumWidth());
        setGeometry(QRect(m_startPosition, QSize(w, m_startHeight)));
        updateDragZone();
    } else if (!m_pressed && m_dragZone.contains(event->pos())) {
        setCursor(Qt::SizeHorCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void KtPixmapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        setUpdatesEnabled(true);
        scaleShownPicture();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}
