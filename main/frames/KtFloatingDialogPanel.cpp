/*
 * Paints the panel's rounded body and gradient strip and moves the widget with the mouse. The
 * rectangles are recomputed from the current size at each paint, so they lag behind a resize until
 * then. Dragging runs from a left press, which stores the grab point, to the left release.
 */
#include "frames/KtFloatingDialogPanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBody(67, 63, 61);
const QColor kStripEdge(120, 120, 120);
const QColor kStripMiddle(43, 43, 43);

} // namespace

KtFloatingDialogPanel::KtFloatingDialogPanel(const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
{
    updateRects();
}

int KtFloatingDialogPanel::scaledAbove1(int value, double factor)
{
    // A factor of 1.25 turns 25 into 31, as 31.25 is cut; 0.8 leaves 25.
    return factor > 1 ? int(value * factor) : value;
}

void KtFloatingDialogPanel::updateRects()
{
    // Corner points are inclusive: bottom 24 means 25 rows, and a factor of 1.5 gives int(37.5) -
    // 1 = 36, so 37 rows.
    m_bodyRect = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    const int bottom = m_look.stripFactor > 1 ? int(25 * m_look.stripFactor) - 1 : 24;
    m_stripRect = QRect(QPoint(0, 0), QPoint(width() - 2, bottom));
}

void KtFloatingDialogPanel::paintEvent(QPaintEvent*)
{
    updateRects();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kBody, 2));
    QLinearGradient body(0, 0, 0, height());
    body.setColorAt(0, kBody);
    body.setColorAt(1, kBody);

    painter.save();
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, width(), height()), m_look.cornerRadius, m_look.cornerRadius);
    painter.fillPath(rounded, body);
    painter.drawPath(rounded);

    QLinearGradient strip(0, 0, 0, m_stripRect.height());
    strip.setColorAt(0, kStripEdge);
    strip.setColorAt(0.5, kStripMiddle);
    strip.setColorAt(1, kStripEdge);
    QPainterPath band;
    band.addRect(QRectF(0, 0, m_stripRect.width(), m_stripRect.height() + m_look.stripExtension));
    // The strip follows the rounded top corners.
    painter.fillPath(band.intersected(rounded), strip);
    painter.restore();
}

void KtFloatingDialogPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The base handler, which would ignore the event, is not called, so presses do not reach the
    // parent.
    m_pressPoint = event->localPos().toPoint();
    m_bDragging = true;
}

void KtFloatingDialogPanel::mouseMoveEvent(QMouseEvent* event)
{
    // The grab point stays fixed because local positions move with the widget.
    if (m_bDragging)
        move(pos() + (event->localPos().toPoint() - m_pressPoint));
}

void KtFloatingDialogPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}
