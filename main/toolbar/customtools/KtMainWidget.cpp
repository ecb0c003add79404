/*
 * Fills its whole rectangle with the stored colour on each paint; setColor replaces that colour
 * and schedules a repaint.
 */
#include "toolbar/customtools/KtMainWidget.h"

#include <QLinearGradient>
#include <QPainter>

KtMainWidget::KtMainWidget(QWidget* parent)
    : Kt4KWidget(parent)
{
}

void KtMainWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void KtMainWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    // Both stops have the same colour, so the gradient gives a flat fill.
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, m_color);
    painter.fillRect(rect(), gradient);
}
