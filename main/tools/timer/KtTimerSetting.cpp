/*
 * Builds the timer window and drives its displays. The button slots send one set of signals that
 * both counting displays receive, so a hidden one starts, stops and clears along with the visible
 * one. m_startText holds the running state, "Start" while stopped and "Pause" while running, and
 * is also the text sent at the next press. m_pourTime keeps the count-down length, which has to be
 * sent again after each clear because clearing zeroes the count-down. The setting window replaces
 * that length, and a count-down that ends while it is on show gets it back.
 */
#include "KtTimerSetting.h"

#include "KtNumberClock.h"
#include "KtPourTimerSetting.h"
#include "KtTimerForm.h"
#include "KtTimerPourForm.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kTimerStartIcon[] = ":/svg/images/svg/toolpalette/timer/start.png";
const char kTimerPauseIcon[] = ":/svg/images/svg/toolpalette/timer/pause.png";

// The button is made without a parent. It becomes a child of the window when initUi adds its row
// to the window's grid, and is deleted with the window.
QToolButton* timerButton(const char* icon, const QString& tip)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolTip(tip);
    button->setIconSize(QSize(32, 32));
    return button;
}

} // namespace

KtTimerSetting::KtTimerSetting(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A window without frame or title bar offers no handle for closing or moving, so the mouse
    // handlers below do both.
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    initUi();
    setFixedSize(240, 120);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the available size less half the window's: an area of 1920 x 1040 gives (840, 460).
        move(area.width() / 2 - 240 / 2, area.height() / 2 - 120 / 2);
    }
}

// Defined here because the unique_ptr needs the complete KtPourTimerSetting to delete it, and the
// header only forward-declares that class.
KtTimerSetting::~KtTimerSetting() = default;

void KtTimerSetting::initUi()
{
    m_numberClock = new KtNumberClock(this);
    m_timerForm = new KtTimerForm(this);
    m_pourForm = new KtTimerPourForm(this);
    setStyleSheet(QStringLiteral("QToolButton{background-color: transparent; border: none;}"));
    m_clockButton = timerButton(":/svg/images/svg/toolpalette/timer/clock.png", tr("Clock"));
    m_stopwatchButton = timerButton(":/svg/images/svg/toolpalette/timer/timer.png", tr("Stopwatch"));
    m_pourButton = timerButton(":/svg/images/svg/toolpalette/timer/pour.png", tr("Pour"));
    m_startButton = timerButton(kTimerStartIcon, tr("Start"));
    m_cleanButton = timerButton(":/svg/images/svg/toolpalette/timer/clean.png", tr("Clean"));
    m_settingButton = timerButton(":/svg/images/svg/toolpalette/timer/setting.png", tr("Setting"));

    // The clock is the visible display at first, matching the initial m_displayMode of 0.
    m_numberClock->show();
    m_timerForm->hide();
    m_pourForm->hide();

    auto* displays = new QVBoxLayout;
    for (QWidget* display : {static_cast<QWidget*>(m_numberClock), static_cast<QWidget*>(m_timerForm),
                             static_cast<QWidget*>(m_pourForm)})
        displays->addWidget(display, 0, Qt::AlignCenter);
    displays->setAlignment(Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* button : {m_clockButton, m_stopwatchButton, m_pourButton, m_startButton, m_cleanButton,
                                m_settingButton})
        buttons->addWidget(button, 0, Qt::AlignCenter);
    buttons->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setAlignment(Qt::AlignVCenter);
    grid->addLayout(displays, 0, 0, Qt::AlignCenter);
    grid->addLayout(buttons, 1, 0, Qt::AlignCenter);

    connect(m_clockButton, &QToolButton::clicked, this, &KtTimerSetting::on_clock_slots);
    connect(m_stopwatchButton, &QToolButton::clicked, this, &KtTimerSetting::on_timer_slots);
    connect(m_pourButton, &QToolButton::clicked, this, &KtTimerSetting::on_timer_pour_slots);
    connect(m_startButton, &QToolButton::clicked, this, &KtTimerSetting::on_start_btn_click_slots);
    connect(m_cleanButton, &QToolButton::clicked, this, &KtTimerSetting::on_clearn_btn_click_slots);
    connect(m_settingButton, &QToolButton::clicked, this, &KtTimerSetting::on_setting_btn_click_slots);
    connect(this, &KtTimerSetting::on_start_signal, m_timerForm, &KtTimerForm::on_Button_clicked);
    connect(this, &KtTimerSetting::on_start_signal, m_pourForm, &KtTimerPourForm::on_Button_clicked);
    connect(this, &KtTimerSetting::on_clearn_signal, m_timerForm, &KtTimerForm::on_CleanButton_clicked);
    connect(this, &KtTimerSetting::on_clearn_signal, m_pourForm, &KtTimerPourForm::on_CleanButton_clicked);
    connect(this, &KtTimerSetting::on_setting_pour_time_signal, m_pourForm,
            &KtTimerPourForm::on_lineEdit_textChanged);
    connect(m_pourForm, &KtTimerPourForm::on_time_stop_signal, this, &KtTimerSetting::on_stop_slots);
}

// Mode 0 is the clock, 1 the count-up and 2 the count-down; another value would hide all three.
// The reset runs even when the mode is the current one, so clicking the button of the display
// already shown also stops and clears both timers.
void KtTimerSetting::showDisplay(int mode)
{
    m_displayMode = mode;
    m_numberClock->setVisible(mode == 0);
    m_timerForm->setVisible(mode == 1);
    m_pourForm->setVisible(mode == 2);
    resetTimers();
}

void KtTimerSetting::on_clock_slots()
{
    showDisplay(0);
}

void KtTimerSetting::on_timer_slots()
{
    showDisplay(1);
}

void KtTimerSetting::on_timer_pour_slots()
{
    showDisplay(2);
}

// Changes only the button and the stored text and sends no signal, so callers stop the timers
// themselves before calling it.
void KtTimerSetting::showStopped()
{
    m_startText = QStringLiteral("Start");
    m_startButton->setIcon(QIcon(QString::fromLatin1(kTimerStartIcon)));
    m_startButton->setToolTip(tr("Start"));
    m_cleanButton->setEnabled(true);
}

// The length has to go out last: the count-down's clear slot zeroes its time, so clearing after it
// would lose the length. With m_pourTime at "1" the count-down ends up showing 00:01:00:00.
void KtTimerSetting::resetTimers()
{
    emit on_start_signal(QStringLiteral("Pause"));
    showStopped();
    emit on_clearn_signal();
    emit on_setting_pour_time_signal(m_pourTime);
}

void KtTimerSetting::on_start_btn_click_slots()
{
    // The text from before the press is the command. A press at "Start" sets the timers going and
    // turns the button to "Pause"; the next press sends "Pause" and turns it back.
    const QString before = m_startText;
    emit on_start_signal(before);
    if (before == QLatin1String("Start")) {
        m_startText = QStringLiteral("Pause");
        // Clean stays disabled while the timers run, and showStopped enables it again.
        m_cleanButton->setEnabled(false);
        m_startButton->setToolTip(tr("Pause"));
        m_startButton->setIcon(QIcon(QString::fromLatin1(kTimerPauseIcon)));
    } else {
        showStopped();
    }
}

void KtTimerSetting::on_clearn_btn_click_slots()
{
    emit on_clearn_signal();
    emit on_setting_pour_time_signal(m_pourTime);
}

// Hiding the window stops neither timer, so a running count goes on behind the setting window.
// That window is connected only when it is made; connecting at each click would run the slots
// several times for one signal.
void KtTimerSetting::on_setting_btn_click_slots()
{
    hide();
    if (!m_pourSetting) {
        m_pourSetting = std::make_unique<KtPourTimerSetting>();
        // Qt calls slots in the order they were connected. The count-down therefore already holds
        // the new length when on_set_time_pour_slots, connected next, restarts it.
        connect(m_pourSetting.get(), &KtPourTimerSetting::on_send_min_signal, m_pourForm,
                &KtTimerPourForm::on_lineEdit_textChanged);
        connect(m_pourSetting.get(), &KtPourTimerSetting::on_send_min_signal, this,
                &KtTimerSetting::on_set_time_pour_slots);
        connect(m_pourSetting.get(), &KtPourTimerSetting::showCaller, this, &QWidget::show);
    }
    m_pourSetting->show();
}

// The length is stored in both cases, since later clears and resets send m_pourTime. While stopped
// nothing more is needed, because the count-down has taken the new length from the same signal.
void KtTimerSetting::on_set_time_pour_slots(const QString& minutes)
{
    if (m_startText != QLatin1String("Start")) {
        // Running: stop, take the new length and start again, so it counts from there at once.
        emit on_start_signal(QStringLiteral("Pause"));
        m_pourTime = minutes;
        emit on_start_signal(QStringLiteral("Start"));
    } else {
        m_pourTime = minutes;
    }
}

// The count-down also runs while another display is shown. Its end then stops just its own timer
// and the count-up goes on; with the count-down shown, both are stopped and cleared and the stored
// length comes back.
void KtTimerSetting::on_stop_slots()
{
    if (m_displayMode == 2)
        resetTimers();
}

// The distance is added to the current position, so successive calls accumulate.
void KtTimerSetting::onMoveDistance(const QPoint& distance)
{
    move(pos() + distance);
}

void KtTimerSetting::mousePressEvent(QMouseEvent* event)
{
    // Tested before the drag, because Drag::press takes every left press, including one on the
    // close picture.
    if (event->button() == Qt::LeftButton && TimerWindowFrame::onClosePicture(this, event->pos())) {
        event->accept();
        close();
        emit onClose();
        return;
    }
    if (m_drag.press(this, event)) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KtTimerSetting::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.move(this, event)) {
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KtTimerSetting::mouseReleaseEvent(QMouseEvent* event)
{
    // The button is not checked: the release of any button ends a drag under way.
    if (m_drag.release()) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void KtTimerSetting::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    TimerWindowFrame::paint(this);
}
