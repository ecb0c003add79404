/*
 * Shows an elapsed time on an LCD, moving a TimerCount on by one step at each 10 ms timeout.
 */
#include "KtTimerForm.h"

#include <QHBoxLayout>
#include <QLCDNumber>

KtTimerForm::KtTimerForm(QWidget* parent)
    : QWidget(parent)
    , m_lcd(new QLCDNumber(this))
{
    setFixedSize(205, 60);
    m_lcd->setSegmentStyle(QLCDNumber::Filled);
    m_lcd->setDigitCount(11);
    m_lcd->setMaximumSize(205, 60);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_lcd);
    showText(tr("00:00:00:00"));
    connect(&m_timer, &QTimer::timeout, this, &KtTimerForm::update_lcdnum);
}

void KtTimerForm::showText(const QString& text)
{
    m_shown = text;
    m_lcd->display(text);
}

void KtTimerForm::on_CleanButton_clicked()
{
    showText(tr("00:00:00:00"));
    // Clearing does not touch the timer, so a running count goes on from zero.
    m_elapsed = TimerCount();
}

void KtTimerForm::on_Button_clicked(const QString& text)
{
    // Only the exact text "Start" starts the timer; any other, a translated one included, stops
    // it.
    if (text == QLatin1String("Start"))
        m_timer.start(10);
    else
        m_timer.stop();
}

void KtTimerForm::update_lcdnum()
{
    m_elapsed.countUp();
    showText(m_elapsed.text());
}
