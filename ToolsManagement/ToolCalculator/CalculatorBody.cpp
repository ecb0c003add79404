/*
 * Paints the grey panel first and the black band over its top, both with antialiased rounded
 * corners and no outline.
 */
#include "CalculatorBody.h"

#include <QPainter>

namespace CalculatorBody {

void paint(QPainter& painter, const QSize& size, int radius, int band)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRoundedRect(QRect(0, 0, size.width() - 1, size.height() - 1), radius, radius);
    painter.setBrush(Qt::black);
    // With radius 15 and band 30, the rectangle below fills from 15 to 30 and squares the band's
    // lower end.
    painter.drawRoundedRect(QRect(0, 0, size.width() - 1, band), radius, radius);
    // The band's lower corners stay square.
    painter.drawRect(QRect(0, radius, size.width() - 1, radius));
    painter.restore();
}

} // namespace CalculatorBody
