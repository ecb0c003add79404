/*
 * Remembers where a press hit the title band and moves the window to the global pointer minus that
 * point: press (30, 10), pointer (530, 310), window (500, 300).
 */
#include "KtTitleDrag.h"

#include <QMouseEvent>
#include <QWidget>

void KtTitleDrag::press(const QMouseEvent* event, int first, int last)
{
    const QPoint local = event->pos();  // the local position rounded as qRound does
    m_dragging = local.y() >= first && local.y() <= last;
    if (m_dragging)
        m_pressPoint = local;
}

void KtTitleDrag::move(const QMouseEvent* event, QWidget* window) const
{
    if (m_dragging)
        window->move(event->globalPos() - m_pressPoint);
}
