/*
 * Runs the calibration on a full screen: the user holds on one target after another, and the
 * points so taken are sent to the frame together after the last one, followed by a question
 * whether to save them. Mouse and touch input both end in devicePress(), deviceMove() and
 * deviceRelease(), which drive two timers in turn, one for a steady press and then one for the
 * hold; a third moves the ring. The constructor starts no run: beginCalibration() does, after
 * layoutTargets(). The screen is left through handle_ok() or leave(), and both emit exitEvent().
 */
#include "hotkey/gui/CalibrateWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ScreenChangeEventHandler.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/CalibrationSavePanel.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTouchEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kScreenNinePoints = 2;
constexpr int kScreenTwoPoints = 1;
constexpr int kScreenIconSide = 60;
constexpr int kScreenPanelSpacing = 200;
constexpr float kScreenMarginShare = 0.03125f;
constexpr float kScreenHalf = 0.5f;
// A move of more than this on either axis starts the 50 ms stage of a press again.
constexpr int kScreenMoveTolerance = 1;

// A position to whole pixels, halves upward.
QPoint roundedScreenPosition(const QPointF& position)
{
    // Adding a half and taking the floor rounds the same way on both sides of zero: 10.5 gives 11
    // and -0.5 gives 0, where std::round would give -1.
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

QToolButton* makeScreenToolButton(QWidget* parent, const QString& icon, int iconSide)
{
    auto* button = new QToolButton(parent);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;}"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(iconSide, iconSide));
    return button;
}

} // namespace

CalibrateWidget::CalibrateWidget(int mode, QWidget* parent)
    : QWidget(parent)
{
    if (mode != kScreenNinePoints)
        setMode(mode);
    m_frame = VrIWBCoordReceiver4Points::instance();
    connect(m_frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, &CalibrateWidget::onConnectionChanged);
    setCursor(Qt::CrossCursor);
    // Every paint covers the whole screen (CalibrationScreenPainter): no background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowState(windowState() | Qt::WindowFullScreen | Qt::WindowActive);
    // The primary screen's place and size also where no window manager makes a window full
    // screen: the points are taken in window coordinates.
    setGeometry(ToolScreen::primaryGeometry());
    // Needs the mode and geometry set above and has to precede buildWidgets(), which sizes the
    // save panel from m_messageRect.
    layoutTargets();
    buildWidgets();
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

CalibrateWidget::~CalibrateWidget() = default;

void CalibrateWidget::buildWidgets()
{
    const int iconSide = int(kScreenIconSide * getScreenScaleFactor());
    m_savePanel = new CalibrationSavePanel(m_messageRect.size(), kScreenPanelSpacing, this);
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    connect(m_savePanel->yes, &QPushButton::clicked, this, &CalibrateWidget::handle_ok);
    connect(m_savePanel->no, &QPushButton::clicked, this, &CalibrateWidget::handle_recalibrate);
    connect(m_savePanel->cancel, &QPushButton::clicked, this, &CalibrateWidget::handle_cancel);

    m_closePanel = new QWidget(this);
    auto* closeLayout = new QHBoxLayout(m_closePanel);
    closeLayout->setContentsMargins(0, 0, 0, 0);
    m_close = makeScreenToolButton(m_closePanel, QStringLiteral(":/res/Settings/IWBClose.svg"), iconSide);
    m_close->setText(tr("Close"));
    m_close->setCursor(Qt::ArrowCursor);
    m_reset = makeScreenToolButton(m_closePanel, QStringLiteral(":/res/Settings/IWBReset.svg"), iconSide);
    m_reset->setText(tr("Reset"));
    m_reset->setCursor(Qt::ArrowCursor);
    m_recovery = makeScreenToolButton(m_closePanel, QStringLiteral(":/res/Settings/IWBRecovery.svg"), iconSide);
    m_recovery->setText(tr("Recovery"));
    closeLayout->addWidget(m_close);
    closeLayout->addStretch();
    closeLayout->addWidget(m_reset);
    closeLayout->addStretch();
    closeLayout->addWidget(m_recovery);
    connect(m_close, &QToolButton::clicked, this, &CalibrateWidget::handle_close);
    connect(m_reset, &QToolButton::clicked, this, &CalibrateWidget::reset);
    connect(m_recovery, &QToolButton::clicked, this, &CalibrateWidget::onRestart);
    m_reset->installEventFilter(this);

    m_savePanel->layOutOn(this, kScreenPanelSpacing, m_closePanel);
}

void CalibrateWidget::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_targetCount = mode == kScreenTwoPoints ? 2 : kMaxTargets;
}

void CalibrateWidget::setTimingsForTest(int armMs, int holdMs, int animationMs)
{
    m_armMs = armMs;
    m_holdMs = holdMs;
    m_animationMs = animationMs;
}

// Puts the targets in the order in which they are taken and clears their done marks, so
// handle_recalibrate() and reset() call it before a new run. Nine points on 1920 x 1080 are the
// centre (960, 540), the top (960, 33), the bottom (960, 1047), the left (60, 540), the right
// (1860, 540), then the corners clockwise from the top left.
void CalibrateWidget::layoutTargets()
{
    const int w = width();
    const int h = height();
    const int mx = int(w * kScreenMarginShare);
    const int my = int(h * kScreenMarginShare);
    const int cx = int(w * kScreenHalf);
    const int cy = int(h * kScreenHalf);
    if (m_mode == kScreenNinePoints) {
        const QPoint places[kMaxTargets] = {{cx, cy},     {cx, my},     {cx, h - my},     {mx, cy},    {w - mx, cy},
                                            {mx, my},     {w - mx, my}, {w - mx, h - my}, {mx, h - my}};
        for (int i = 0; i < kMaxTargets; ++i)
            m_targets[i] = {places[i].x(), places[i].y(), false};
    } else {
        m_targets[0] = {mx, my, false};
        m_targets[1] = {w - mx, h - my, false};
    }
    // Half the window each way, centred: (480, 270) with 960 x 540 on a 1920 x 1080 screen.
    m_messageRect = QRect((w - cx) / 2, (h - cy) / 2, cx, cy);
}

void CalibrateWidget::setStartTexts()
{
    m_instruction = tr("Tap and hold on the center of the circle for 3 seconds until the circle moves to the next "
                       "calibration point. Press ESC key or press the Close button to exit calibration.");
    m_note = tr("Note:Try to press 'Recovery' button if you cannot calibrate in rare cases");
}

// Starts a run at target 0 with the places already laid out. What handleEndCalibration() changed
// for the question is put back here: the close panel, the texts, the ring's timer and m_finished.
void CalibrateWidget::beginCalibration()
{
    m_currentTarget = 0;
    m_painter.setStep(0);
    m_finished = false;
    m_lastPointTaken = false;
    m_animationStopped = false;
    m_closePanel->show();
    m_frame->startCalibration(m_mode);
    m_frame->enterCalibrationMode();
    // A run may follow another without the screen being left in between; the unique connection
    // keeps each report from arriving twice.
    connect(m_frame, &VrUsbHidWrapper::receiveData, this, &CalibrateWidget::onReceiveCoordData,
            Qt::UniqueConnection);
    // Points that a run does not take (the two-point mode's last seven) go to the frame as its
    // default grid.
    const STCALIBRATEDATA9 grid = VrIWBCoordReceiver4Points::defaultGrid();
    for (int i = 0; i < kMaxTargets; ++i) {
        const STCALIBRATEDATA9::Point& point = grid.points[VrIWBCoordReceiver4Points::kNinePointWireOrder[i]];
        m_calibrationPoints[i] = QPoint(point.x, point.y);
    }
    m_savePanel->hide();
    m_savePanel->showContents();
    // The page starts a run after reset() has started one: one animation at a time.
    stopTimer(m_animationTimerId);
    m_animationTimerId = startTimer(m_animationMs, Qt::CoarseTimer);
    setStartTexts();
    update();
}

// Maps a window position to a range of 0 to 4095, an eighth of 32767, cutting the fraction: on a
// 1920 wide screen x = 960 gives 2047.94, hence 2047. It assumes that the window covers the screen
// measured by screenSize(). The multiplication is done in int, which holds up to a position of
// 65538. Without a usable screen size the result is (0, 0).
QPoint CalibrateWidget::toFramePoint(const QPoint& position)
{
    int width = 0;
    int height = 0;
    screenSize(width, height, -1);
    if (width <= 0 || height <= 0)
        return QPoint();
    return QPoint(int(double(position.x() * 32767) / (width * 8.0)), int(double(position.y() * 32767) / (height * 8.0)));
}

bool CalibrateWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const QList<QTouchEvent::TouchPoint> points = static_cast<QTouchEvent*>(event)->touchPoints();
        if (!points.isEmpty()) {
            const QTouchEvent::TouchPoint& first = points.first();
            const QPoint position = roundedScreenPosition(first.pos());
            switch (first.state()) {
            case Qt::TouchPointPressed:
                qCDebug(lcServer) << "Touch point pressed." << position;
                devicePress(position);
                break;
            case Qt::TouchPointMoved:
            case Qt::TouchPointStationary:
                qCDebug(lcServer) << "Touch point moved/stationary." << position;
                deviceMove(position);
                break;
            case Qt::TouchPointReleased:
                qCDebug(lcServer) << "Touch point release." << position;
                deviceRelease(position);
                break;
            }
        }
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

bool CalibrateWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A double tap on Reset resets once.
    if (watched == m_reset && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QWidget::eventFilter(watched, event);
}

void CalibrateWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        devicePress(roundedScreenPosition(event->localPos()));
    QWidget::mousePressEvent(event);
}

void CalibrateWidget::mouseMoveEvent(QMouseEvent* event)
{
    deviceMove(roundedScreenPosition(event->localPos()));
    QWidget::mouseMoveEvent(event);
}

void CalibrateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    deviceRelease(roundedScreenPosition(event->localPos()));
    QWidget::mouseReleaseEvent(event);
}

// Starts the first of the two stages. The previous timer is stopped first, since a second press
// would otherwise overwrite its id and leave it running. m_animationStopped holds the ring until
// the release or the next target.
void CalibrateWidget::devicePress(const QPoint& position)
{
    // The run's points are sent already: a press on the question's screen takes none, which
    // would replace the last point of the data the question is about.
    if (m_finished)
        return;
    m_pressed = true;
    m_armed = false;
    stopTimer(m_armTimerId);
    m_armTimerId = startTimer(m_armMs, Qt::CoarseTimer);
    m_animationStopped = true;
    m_painter.setStep(0);
    m_pressPosition = position;
    updateRing();
}

// Each move is compared with the one before it, not with the place first pressed: from x = 100,
// steps to 101 and 102 restart nothing, while a jump from 102 to 104 does. Only the first stage is
// started again; once its timer has fired, the hold goes on and the point taken is the latest
// position.
void CalibrateWidget::deviceMove(const QPoint& position)
{
    qCDebug(lcServer) << "mouseMoveEvent";
    const bool moved = std::abs(m_pressPosition.x() - position.x()) > kScreenMoveTolerance
        || std::abs(m_pressPosition.y() - position.y()) > kScreenMoveTolerance;
    if (moved) {
        m_armed = false;
        if (m_armTimerId != -1) {
            stopTimer(m_armTimerId);
            m_armTimerId = startTimer(m_armMs, Qt::CoarseTimer);
        }
    }
    m_pressPosition = position;
}

// Abandons a hold that has not run out: both timers stop and the ring moves on. After the last
// point m_lastPointTaken keeps it still. A release without a press, such as one on the question's
// screen, changes nothing.
void CalibrateWidget::deviceRelease(const QPoint& position)
{
    qCDebug(lcServer) << "mouseReleaseEvent" << position;
    if (!m_pressed)
        return;
    m_pressed = false;
    if (!m_armed) {
        stopTimer(m_armTimerId);
        m_animationStopped = false;
        updateRing();
    }
    stopTimer(m_holdTimerId);
    if (!m_lastPointTaken) {
        m_animationStopped = false;
        updateRing();
    }
}

void CalibrateWidget::updateRing()
{
    // A press or a release only stops or starts the ring.
    update(m_painter.ringArea(CalibrationScreenPainter::centreOf(m_targets, m_targetCount, m_currentTarget)));
}

void CalibrateWidget::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_animationTimerId) {
        // Only the ring's part of the screen changes from one step to the next.
        const QPoint centre = CalibrationScreenPainter::centreOf(m_targets, m_targetCount, m_currentTarget);
        m_painter.tick(centre, [this](const QRect& area) { repaint(area); });
    } else if (id == m_armTimerId) {
        // startTimer() repeats until killed, so the first stage stops itself before the hold
        // begins.
        m_armed = true;
        stopTimer(m_armTimerId);
        m_holdTimerId = startTimer(m_holdMs, Qt::CoarseTimer);
    } else if (id == m_holdTimerId) {
        if (!m_pressed || m_finished) {
            stopTimer(m_holdTimerId);
            return;
        }
        const QPoint point = toFramePoint(m_pressPosition);
        qCDebug(lcServer) << "===========ptDev" << m_currentTarget << ":" << point;
        m_calibrationPoints[m_currentTarget] = point;
        if (m_currentTarget == m_targetCount - 1) {
            handleEndCalibration();
            // x and y alternate by target number: target 0 fills values 0 and 1, target 8 values
            // 16 and 17. Two-point mode sends all nine as well.
            int values[2 * kMaxTargets];
            for (int i = 0; i < kMaxTargets; ++i) {
                values[2 * i] = m_calibrationPoints[i].x();
                values[2 * i + 1] = m_calibrationPoints[i].y();
            }
            m_frame->setCalibrationPoints(values);
            m_lastPointTaken = true;
        } else {
            handleNextCalibration();
        }
    } else {
        QWidget::timerEvent(event);
    }
}

// The finger is normally still down here. With both press timers stopped nothing is measured for
// the new target until it is lifted and pressed again.
void CalibrateWidget::handleNextCalibration()
{
    stopTimer(m_holdTimerId);
    m_lastPointTaken = false;
    m_targets[m_currentTarget].done = true;
    ++m_currentTarget;
    m_animationStopped = false;
    update();
}

// Shows the question in place of the close buttons. The frame is given the points right after
// this, but saveCalibration() follows only when the user says yes.
void CalibrateWidget::handleEndCalibration()
{
    m_finished = true;
    stopTimer(m_holdTimerId);
    stopTimer(m_animationTimerId);
    update();
    m_instruction.clear();
    m_note.clear();
    m_savePanel->show();
    m_closePanel->hide();
}

// Escape leaves the screen during the question too, as cancel does. Other keys end here, since the
// event is not handed to QWidget.
void CalibrateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        handle_close();
}

void CalibrateWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CalibrationScreenPainter::Scene scene;
    scene.window = rect();
    scene.message = m_instruction + m_note;
    scene.messageRect = m_messageRect;
    scene.finished = m_finished;
    scene.targets = m_targets;
    scene.targetCount = m_targetCount;
    scene.current = m_currentTarget;
    scene.animationStopped = m_animationStopped;
    m_painter.paint(painter, scene);
}

void CalibrateWidget::closeEvent(QCloseEvent* event)
{
    // Without this a system close would hide the screen and leave the frame in calibration mode,
    // the timers running and the page waiting for exitEvent().
    if (isVisible())
        handle_close();
    event->accept();
}

// An id of -1 means no timer. Resetting it through the reference makes repeated calls harmless and
// lets timerEvent() and deviceMove() tell which stage is running.
void CalibrateWidget::stopTimer(int& id)
{
    if (id != -1)
        killTimer(id);
    id = -1;
}

void CalibrateWidget::stopAllTimers()
{
    stopTimer(m_armTimerId);
    stopTimer(m_holdTimerId);
    stopTimer(m_animationTimerId);
}

void CalibrateWidget::onConnectionChanged(bool connected)
{
    // The frame is going: nothing to write back into it.
    if (!connected)
        leave(false);
}

// Does not go through leave(), which would write the earlier calibration over the one just
// accepted.
void CalibrateWidget::handle_ok()
{
    m_frame->saveCalibration();
    ScreenChangeEventHandler::saveCurrentResolution();
    m_frame->exitCalibrationMode();
    disconnect(m_frame, &VrUsbHidWrapper::receiveData, this, &CalibrateWidget::onReceiveCoordData);
    stopAllTimers();
    // Saved: the calibration of before is gone for good.
    m_previousCalibrationRead = false;
    hide();
    m_savePanel->hide();
    emit exitEvent();
}

void CalibrateWidget::handle_recalibrate()
{
    m_frame->exitCalibrationMode();
    layoutTargets();
    beginCalibration();
    m_savePanel->hide();
}

void CalibrateWidget::handle_cancel()
{
    handle_close();
}

void CalibrateWidget::handle_close()
{
    leave(true);
}

// Something is put back only if reset() read it successfully and the frame is still connected. The
// signal comes last, when the timers are stopped and the screen is hidden.
void CalibrateWidget::leave(bool restoreOldCalibration)
{
    m_frame->exitCalibrationMode();
    // Every run starts from the default grid: a run given up puts back what the frame had.
    if (restoreOldCalibration && m_previousCalibrationRead && m_frame->connectedNow()) {
        m_frame->setDeviceCalibrationData(m_previousCalibration);
        m_frame->saveCalibration();
    }
    disconnect(m_frame, &VrUsbHidWrapper::receiveData, this, &CalibrateWidget::onReceiveCoordData);
    stopAllTimers();
    m_pressed = false;
    hide();
    m_savePanel->hide();
    emit exitEvent();
}

// The frame's own calibration is read once, before the defaults are written over it; a second
// reset would otherwise remember the defaults as the earlier state. A read result of 0 means
// success. A call arriving while another is starting its run writes the defaults too but stops at
// m_resetGuard, so only one run starts.
void CalibrateWidget::reset()
{
    if (!m_previousCalibrationAsked) {
        m_previousCalibrationAsked = true;
        m_previousCalibrationRead = m_frame->getDeviceCalibrationData(m_previousCalibration) == 0;
    }
    m_frame->writeDefaultCalibration();
    m_frame->saveCalibration();
    m_frame->exitCalibrationMode();
    stopTimer(m_armTimerId);
    stopTimer(m_holdTimerId);
    if (m_resetGuard)
        return;
    m_resetGuard = true;
    qCDebug(lcServer) << "-----------------";
    m_frame->exitCalibrationMode();
    m_frame->resetCalibrationData();
    layoutTargets();
    beginCalibration();
    qCDebug(lcServer) << "+++++++++++++++++";
    m_resetGuard = false;
}

void CalibrateWidget::onRestart()
{
    emit restartEvent();
}

// Coordinates arrive low byte first: bytes 3 and 4 of 0x34 and 0x12 make x = 0x1234, 4660. Seven
// bytes are required because byte 6 is the last one read.
void CalibrateWidget::onReceiveCoordData(uchar* data, uint length)
{
    if (length >= 7) {
        const int x = data[3] | (data[4] << 8);
        const int y = data[5] | (data[6] << 8);
        qCDebug(lcServer) << "===current mouse pos in device:" << x << y;
    }
    // Nothing the screen shows depends on the frame's reports: no repaint for them.
}

// The instruction is kept as finished text rather than translated at each paint, so it has to be
// set again for the new language.
void CalibrateWidget::retranslateUI()
{
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    qCDebug(lcServer) << QStringLiteral("\"%1\"").arg(tr("Close"));
    m_close->setText(tr("Close"));
    m_reset->setText(tr("Reset"));
    setStartTexts();
    update();
}
