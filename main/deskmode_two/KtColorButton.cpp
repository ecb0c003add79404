/*
 * Paints a flat swatch, or a framed one with a check mark once setSelected() has changed the flag
 * and asked for a repaint.
 */
#include "deskmode_two/KtColorButton.h"

#include <QPainter>
#include <QSvgRenderer>

KtColorButton::KtColorButton(const QColor& colour, QWidget* parent)
    : QToolButton(parent)
    , m_color(colour)
{
}

QColor KtColorButton::color() const
{
    return m_color;
}

void KtColorButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void KtColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int w = width();
    const int h = height();
    if (!m_selected) {
        painter.fillRect(rect(), m_color);
        return;
    }
    painter.fillRect(rect(), QColor(217, 150, 94, 255));
    painter.fillRect(QRect(4, 4, w - 8, h - 8), m_color);
    // For a 36 by 36 swatch the colour fills 28 by 28 inside the frame, half is 7, and the mark
    // covers 14 by 14 from (10, 10).
    const int half = w / 5;
    QSvgRenderer(QStringLiteral(":/svg/images/svg/desktop_two/selectIcon.svg"))
        .render(&painter, QRectF((w - 1) / 2 - half, (h - 1) / 2 - half, 2 * half, 2 * half));
}
