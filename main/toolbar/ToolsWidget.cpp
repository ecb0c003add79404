/*
 * Turns a left-button press and its release into a swipe signal, judged by horizontal distance
 * alone. Both handlers pass the event on to QWidget.
 */
#include "toolbar/ToolsWidget.h"

#include <QMouseEvent>

#include <cstdlib>

namespace {

// Pixels a release must lie beside its press to count as a swipe.
constexpr int kSwipeDistance = 9;

} // namespace

ToolsWidget::ToolsWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ToolsWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressX = qRound(event->localPos().x());
        m_pressY = qRound(event->localPos().y());
    }
    QWidget::mousePressEvent(event);
}

void ToolsWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        const int x = qRound(event->localPos().x());
        // Strictly more than nine: pressed at 100, a release at 91 is ignored, while one at 90
        // emits true.
        if (std::abs(x - m_pressX) > kSwipeDistance)
            emit slider_signal(m_pressX > x);
    }
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}
