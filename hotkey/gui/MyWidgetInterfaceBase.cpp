/*
 * Paints a plain frame with a coloured title bar and lets a frameless window be dragged by that
 * bar, through press, move and release handlers that share one flag and one offset.
 */
#include "hotkey/gui/MyWidgetInterfaceBase.h"

#include "hotkey/CommonUtils.h"

#include "ScaleRule.h"

#include <QWidget>
#include <QMouseEvent>
#include <QPainter>

MyWidgetInterfaceBase::MyWidgetInterfaceBase()
    : m_titleBarHeight(Vorin::Common::ScaleRule::scaled(38, getScreenScaleFactor()))
{
}

void MyWidgetInterfaceBase::paintFrame(QWidget* dialog)
{
    QPainter painter(dialog);
    painter.fillRect(dialog->rect(), QColor(255, 255, 255));
    painter.fillRect(QRect(0, 0, dialog->width(), m_titleBarHeight), QColor(0, 122, 204));
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(dialog->rect().adjusted(0, 0, -1, -1));
}

void MyWidgetInterfaceBase::onMousePress(QMouseEvent* event)
{
    const int y = event->pos().y();
    m_dragging = y > 0 && y < m_titleBarHeight;
    // Keeps the grabbed point under the cursor: a press at (100, 10) with the mouse now at global
    // (500, 300) puts the window at (400, 290).
    m_pressOffset = event->pos();
}

void MyWidgetInterfaceBase::onMouseMove(QMouseEvent* event, QWidget* window)
{
    if (m_dragging && window)
        window->move(event->globalPos() - m_pressOffset);
}

void MyWidgetInterfaceBase::onMouseRelease()
{
    m_dragging = false;
}
