#include "KtTimerPourForm.h"

#include <QHBoxLayout>
#include <QLCDNumber>

KtTimerPourForm::KtTimerPourForm(QWidget* parent)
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
    connect(&m_timer, &QTimer::timeout, this, &KtTimerPourForm::on_update_time_display);
}

void KtTimerPourForm::showText(const QString& text)
{
    m_shown = text;
    m_lcd->display(text);
}

void KtTimerPourForm::showRemaining()
{
    showText(m_left.text());
}

void KtTimerPourForm::on_lineEdit_textChanged(const QString& text)
{
    m_left.hundredths = 0;
    int minutes = 0;
    int seconds = 0;
    if (text.contains(QLatin1Char('.'))) {
        const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        // "5." is still being typed: the display keeps what it shows.
        if (parts.size() < 2)
            return;
        minutes = parts.at(0).toInt();
        // Tenths of a minute: "2.5" is two minutes and thirty seconds.
        seconds = parts.at(1).toInt() * 6;
    } else {
        minutes = text.toInt();
    }
    m_left.hours = minutes / 60;
    m_left.minutes = minutes % 60;
    m_left.seconds = seconds;
    showRemaining();
}

void KtTimerPourForm::on_Button_clicked(const QString& text)
{
    if (text == QLatin1String("Start")) {
        m_left.hundredths = 99;
        m_timer.start(10);
    } else {
        m_timer.stop();
    }
}

void KtTimerPourForm::on_CleanButton_clicked()
{
    showText(tr("00:00:00:00"));
    m_left = TimerCount();
}

void KtTimerPourForm::on_update_time_display()
{
    // A tick with nothing left (a stray timeout after the end) ends the count-down again.
    m_left.countDown();
    if (m_left.isZero()) {
        m_timer.stop();
        // Zero is shown before the end is told, so that a window that answers the end by showing
        // its stored length again keeps it.
        showText(tr("00:00:00:00"));
        emit on_time_stop_signal();
        return;
    }
    showRemaining();
}
