/*
 * Paints a ring in two layers: the full circle in the background colour, then the progress arc
 * over it. The setters store their values and ask for a repaint, and paintEvent() draws from what
 * is stored.
 */
#include "KtCirque.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

KtCirque::KtCirque(int ringWidth, int radius, const QColor& progressColour, const QColor& backgroundColour,
                   QWidget* parent)
    : QWidget(parent)
    , m_ringWidth(ringWidth)
    , m_radius(radius)
    , m_progressColour(progressColour)
    , m_backgroundColour(backgroundColour)
{
    setFixedSize(2 * radius, 2 * radius);
}

void KtCirque::setProgress(double percent)
{
    m_progress = percent / 100;
    update();
}

void KtCirque::setProgressColor(const QColor& colour, bool clockwise)
{
    m_progressColour = colour;
    m_clockwise = clockwise;
    update();
}

void KtCirque::setRing(int ringWidth, int radius)
{
    m_ringWidth = ringWidth;
    m_radius = radius;
    setFixedSize(2 * radius, 2 * radius);
    update();
}

void KtCirque::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);
    drawRingSegment(painter, 0, 360, m_backgroundColour);
    // Qt counts angles anticlockwise from 3 o'clock, so 90 is the top and a clockwise fill needs a
    // negative span: 25 percent is -90. Fractions of a degree are dropped.
    const int span = int(m_progress * 360);
    drawRingSegment(painter, 90, m_clockwise ? -span : span, m_progressColour);
}

void KtCirque::drawRingSegment(QPainter& painter, int start, int span, const QColor& colour) const
{
    QPainterPath pie;
    // On an empty path arcTo() first draws a line from the centre, which makes a pie slice;
    // cutting out the inner circle leaves the band.
    pie.arcTo(QRectF(-m_radius, -m_radius, 2 * m_radius, 2 * m_radius), start, span);
    QPainterPath hole;
    const int inner = m_radius - m_ringWidth;
    hole.addEllipse(QPointF(0, 0), inner, inner);
    QRadialGradient gradient(QPointF(0, 0), m_radius);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(pie.subtracted(hole));
}
