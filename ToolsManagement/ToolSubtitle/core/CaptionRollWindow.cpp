/*
 * Passes the timer's steps, the settings' changes and the window's events on to m_steps, which
 * holds the caption's state. The program's window must fill m_steps before the first slot call or
 * event, since the calls here go straight through it. Mouse events also go on to QWidget.
 */
#include "CaptionRollWindow.h"

#include <QPainter>

CaptionRollWindow::CaptionRollWindow(QWidget* parent)
    : QWidget(parent)
{
}

CaptionRollWindow::~CaptionRollWindow() = default;

void CaptionRollWindow::scrollCaption()
{
    m_steps->scroll();
}

void CaptionRollWindow::on_changeSetting_slot(S_Setting setting)
{
    m_steps->apply(setting);
}

void CaptionRollWindow::on_transparentChange_slot(int transparency)
{
    m_steps->setTransparency(transparency);
}

void CaptionRollWindow::on_hideBoarder_slot()
{
    m_steps->hideFrame();
}

bool CaptionRollWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the settings does not consume the double click: the label still gets it.
    if (m_steps->filter(watched, event))
        showSettings();
    return QWidget::eventFilter(watched, event);
}

void CaptionRollWindow::mousePressEvent(QMouseEvent* event)
{
    m_steps->press(event);
    QWidget::mousePressEvent(event);
}

void CaptionRollWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_steps->release();
    QWidget::mouseReleaseEvent(event);
}

void CaptionRollWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_steps->paint(painter);
}

void CaptionRollWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_steps->updateMask();
}
