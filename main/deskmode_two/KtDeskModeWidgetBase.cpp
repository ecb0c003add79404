/*
 * Turns mouse events in the title band into moving or closing the popup, and paints the panel. A
 * press sets one of two flags, close or drag; moves act only on the drag flag, and release clears
 * both. An empty title turns all of this off and leaves the plain panel.
 */
#include "deskmode_two/KtDeskModeWidgetBase.h"

#include "utils/KtFont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

constexpr int kRadius = 10;
constexpr int kDeskTitleHeight = 35;
constexpr int kCloseSide = 20;
constexpr int kCloseMargin = 10;
constexpr int kCloseTop = 7;
const char kDeskCloseSvg[] = ":/svg/images/svg/desktop_two/Close.svg";

} // namespace

KtDeskModeWidgetBase::KtDeskModeWidgetBase(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_title(title)
{
    // Lets what lies behind the window show at the corners that the rounded panel leaves
    // unpainted.
    setAttribute(Qt::WA_TranslucentBackground);
}

KtDeskModeWidgetBase::KtDeskModeWidgetBase(QWidget* parent)
    : KtDeskModeWidgetBase(QString(), parent)
{
}

QRect KtDeskModeWidgetBase::closeRect() const
{
    // Computed from the current width, so it follows a resize: at width 300 it covers x 270 to 289
    // and y 7 to 26.
    return QRect(width() - kCloseSide - kCloseMargin, kCloseTop, kCloseSide, kCloseSide);
}

void KtDeskModeWidgetBase::mousePressEvent(QMouseEvent* event)
{
    if (!m_title.isEmpty() && event->button() == Qt::LeftButton && event->pos().y() <= kDeskTitleHeight) {
        if (closeRect().contains(event->pos())) {
            m_closePressed = true;
            update();
        } else {
            m_dragging = true;
        }
        m_lastX = event->globalPos().x();
        m_lastY = event->globalPos().y();
    }
    QWidget::mousePressEvent(event);
}

void KtDeskModeWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_title.isEmpty() && m_dragging) {
        // Global positions are needed because the window moves under the cursor, which would
        // distort local ones. Each move applies only the step since the last event.
        move(pos() + QPoint(event->globalPos().x() - m_lastX, event->globalPos().y() - m_lastY));
        m_lastX = event->globalPos().x();
        m_lastY = event->globalPos().y();
    }
    QWidget::mouseMoveEvent(event);
}

void KtDeskModeWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_title.isEmpty()) {
        // Closing needs both press and release on the button; releasing elsewhere cancels it.
        const bool closing = m_closePressed && closeRect().contains(event->pos());
        m_closePressed = false;
        m_dragging = false;
        if (closing) {
            emit onCloseSignal();
            close();
        } else {
            update();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void KtDeskModeWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    painter.setBrush(QColor(236, 236, 236, 255));
    painter.drawRoundedRect(rect(), kRadius, kRadius);
    if (m_title.isEmpty())
        return;
    // A band of 35 pixels whose top corners are rounded.
    QPainterPath band;
    // Twice the band's height, so that subtracting the lower half removes the rounded bottom
    // corners and leaves a straight edge at y 35.
    band.addRoundedRect(QRectF(0, 0, width(), 2 * kDeskTitleHeight), kRadius, kRadius);
    QPainterPath lower;
    lower.addRect(QRectF(0, kDeskTitleHeight, width(), kDeskTitleHeight));
    painter.setBrush(Qt::black);
    painter.drawPath(band.subtracted(lower));
    painter.setPen(Qt::white);
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_title);
    painter.drawText(QRect(10, 0, textWidth, kDeskTitleHeight), Qt::AlignCenter, m_title);
    // While pressed, the icon is drawn 2 pixels right and down; the clickable area stays at
    // closeRect.
    const QRect close = m_closePressed ? QRect(width() - 28, 9, kCloseSide, kCloseSide) : closeRect();
    QSvgRenderer(QLatin1String(kDeskCloseSvg)).render(&painter, close);
}
