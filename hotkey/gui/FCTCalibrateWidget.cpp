/*
 * Collects four touches at known places of a full-screen window and gives them to the frame in its
 * own units. beginCalibration() starts a run: it tells the frame, goes back to target 0 and starts
 * the ring's timer. A mouse release stores the point of the current target;
 * handleNextCalibration() then steps on, or after the last target the whole set goes to the frame
 * and handleEndCalibration() stops the run. Pending marks come from layoutTargets() alone, so call
 * it before beginCalibration() when the targets must look untouched. Ways out meet in
 * handle_close().
 */
#include "hotkey/gui/FCTCalibrateWidget.h"

#include "hotkey/gui/CalibrationSavePanel.h"

#include "hotkey/ServerLog.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"

#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr float kFctNearShare = 0.15f;
constexpr float kFctFarShare = 0.85f;
constexpr float kFctMessageShare = 0.5f;
constexpr int kFctCloseTopMargin = 200;

} // namespace

FCTCalibrateWidget::FCTCalibrateWidget(QWidget* parent)
    : QWidget(parent)
{
    m_frame = VrFCTIWBHidDevice::instance();
    connect(m_frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, &FCTCalibrateWidget::onConnectionChanged);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Every paint covers the whole screen (CalibrationScreenPainter): no background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowState(windowState() | Qt::WindowFullScreen | Qt::WindowActive);
    // The primary screen's place and size also where no window manager makes a window full
    // screen: the points are taken in window coordinates.
    setGeometry(ToolScreen::primaryGeometry());
    // Must come before buildWidgets(), which sizes the save panel from m_messageRect.
    layoutTargets();
    buildWidgets();
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

FCTCalibrateWidget::~FCTCalibrateWidget() = default;

void FCTCalibrateWidget::buildWidgets()
{
    m_savePanel = new CalibrationSavePanel(m_messageRect.size(), 0, this);
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    connect(m_savePanel->yes, &QPushButton::clicked, this, &FCTCalibrateWidget::handle_ok);
    connect(m_savePanel->no, &QPushButton::clicked, this, &FCTCalibrateWidget::handle_recalibrate);
    connect(m_savePanel->cancel, &QPushButton::clicked, this, &FCTCalibrateWidget::handle_cancel);

    m_closePanel = new QWidget(this);
    auto* closeLayout = new QHBoxLayout(m_closePanel);
    closeLayout->setContentsMargins(0, kFctCloseTopMargin, 0, 0);
    m_close = new QPushButton(tr("Close"), m_closePanel);
    m_close->setCursor(Qt::ArrowCursor);
    m_reset = new QPushButton(tr("Reset"), m_closePanel);
    m_reset->setCursor(Qt::ArrowCursor);
    m_reset->hide();
    closeLayout->addStretch();
    closeLayout->addWidget(m_close);
    closeLayout->addStretch();
    closeLayout->addWidget(m_reset);
    connect(m_close, &QPushButton::clicked, this, &FCTCalibrateWidget::handle_close);
    connect(m_reset, &QPushButton::clicked, this, &FCTCalibrateWidget::reset);
    m_reset->installEventFilter(this);

    m_savePanel->layOutOn(this, 0, m_closePanel);
}

// Places the targets clockwise from the top left, the order in which the points are later sent. In
// a 1920 x 1080 window they lie at x 288 and 1632 and y 162 and 918, and the message rectangle is
// 960 x 540 at (480, 270). The numbers hold for the current size only, so a resized window needs
// another call.
void FCTCalibrateWidget::layoutTargets()
{
    const int w = width();
    const int h = height();
    const int left = int(w * kFctNearShare);
    const int right = int(w * kFctFarShare);
    const int top = int(h * kFctNearShare);
    const int bottom = int(h * kFctFarShare);
    m_targets[0] = {left, top, false};
    m_targets[1] = {right, top, false};
    m_targets[2] = {right, bottom, false};
    m_targets[3] = {left, bottom, false};
    const int mw = int(w * kFctMessageShare);
    const int mh = int(h * kFctMessageShare);
    m_messageRect = QRect((w - mw) / 2, (h - mh) / 2, mw, mh);
}

// Scales each axis on its own and cuts off the fraction: in a 1920 x 1080 window (288, 162) gives
// (614, 614), as 288 * 4096 / 1920 is 614.4. Positions inside the window stay below 4096; nothing
// clamps one outside it.
QPoint FCTCalibrateWidget::toFramePoint(const QPoint& position, const QSize& size)
{
    // An empty window would mean a division by zero below.
    if (size.width() <= 0 || size.height() <= 0)
        return QPoint();
    return QPoint(position.x() * kFrameUnits / size.width(), position.y() * kFrameUnits / size.height());
}

void FCTCalibrateWidget::beginCalibration()
{
    m_currentTarget = 0;
    m_painter.setStep(0);
    m_finished = false;
    m_animationStopped = false;
    m_closePanel->show();
    m_frame->startCalibration();
    m_savePanel->hide();
    m_savePanel->showContents();
    // A run can start while the last one's timer is still going. Without this the old timer would
    // keep firing under an id nobody remembers; -1 stands for no timer.
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = startTimer(m_animationMs, Qt::CoarseTimer);
    m_message = tr("Press ESC key or press the Close button to exit calibration.");
    update();
}

// Qt reports the second press of a fast pair as a double-click, which a button treats as another
// press. Swallowing it makes a double-click on Reset count as one click.
bool FCTCalibrateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_reset && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QWidget::eventFilter(watched, event);
}

void FCTCalibrateWidget::timerEvent(QTimerEvent* event)
{
    // Timers other than the ring's belong to the base class.
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Only the ring's part of the screen changes from one step to the next.
    const QPoint centre = CalibrationScreenPainter::centreOf(m_targets, kTargetCount, m_currentTarget);
    m_painter.tick(centre, [this](const QRect& area) { repaint(area); });
}

// Holds the ring still at step 0 while the screen is touched. The flag stays set until the next
// target or a new run clears it.
void FCTCalibrateWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stopAnimation();
    QWidget::mousePressEvent(event);
}

void FCTCalibrateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // After the last point a release must not overwrite it: m_currentTarget still names the last
    // target until a new run begins.
    if (m_finished) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    qCDebug(lcServer) << "========";
    // Rounds to the nearest pixel with halves going up, so 100.5 becomes 101.
    const QPoint position(int(std::floor(event->localPos().x() + 0.5)), int(std::floor(event->localPos().y() + 0.5)));
    qCDebug(lcServer) << "mouseReleaseEvent:" << position;
    m_framePoints[m_currentTarget] = toFramePoint(position, size());
    qCDebug(lcServer) << "calced:" << m_framePoints[m_currentTarget];
    // Index 3 completes the set. A refusal starts the run over only while the frame is still
    // connected.
    if (m_currentTarget == kTargetCount - 1) {
        for (const QPoint& point : m_framePoints)
            qCDebug(lcServer) << "device pos:" << point;
        // Points the frame cannot turn into a correction (on one line, or beyond its fields)
        // were not sent: the targets are touched again.
        if (!m_frame->setCalibrationPoints(m_framePoints) && m_frame->connectedNow()) {
            layoutTargets();
            beginCalibration();
            // Set after beginCalibration(), which has just put the usual exit hint into m_message.
            m_message = tr("The points could not be used. Touch the targets again.");
            update();
        } else {
            handleEndCalibration();
        }
    } else {
        handleNextCalibration();
    }
    QWidget::mouseReleaseEvent(event);
}

// Called only below the last index, so m_currentTarget never passes the end of the arrays.
void FCTCalibrateWidget::handleNextCalibration()
{
    m_targets[m_currentTarget].done = true;
    ++m_currentTarget;
    startAnimation();
}

// Leaves the screen open with its closing message; the user still has to leave it.
void FCTCalibrateWidget::handleEndCalibration()
{
    m_finished = true;
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    m_message = tr("Calibration was done, Press the Close button to exit.");
    update();
}

// Does not touch the timer, which runs through the whole run; it only takes back the stop made by
// the press.
void FCTCalibrateWidget::startAnimation()
{
    m_animationStopped = false;
    update();
}

void FCTCalibrateWidget::stopAnimation()
{
    m_animationStopped = true;
    m_painter.setStep(0);
    update();
}

void FCTCalibrateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        handle_close();
}

// Hands over the whole scene each time. After the timer's repaint(area) Qt clips the painting to
// that area, so the rest of the screen stays as it was.
void FCTCalibrateWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CalibrationScreenPainter::Scene scene;
    scene.window = rect();
    scene.message = m_message;
    scene.messageRect = m_messageRect;
    scene.finished = m_finished;
    scene.targets = m_targets;
    scene.targetCount = kTargetCount;
    scene.current = m_currentTarget;
    scene.animationStopped = m_animationStopped;
    m_painter.paint(painter, scene);
}

// handle_close() hides the window, so the visibility test also keeps a close of an already hidden
// screen from emitting exitEvent() again.
void FCTCalibrateWidget::closeEvent(QCloseEvent* event)
{
    // Without this a system close would hide the screen with its timer running and no
    // exitEvent().
    if (isVisible())
        handle_close();
    event->accept();
}

// Only the loss of the frame matters here; a frame that comes back does not resume the run.
void FCTCalibrateWidget::onConnectionChanged(bool bConnected)
{
    if (!bConnected)
        handle_close();
}

void FCTCalibrateWidget::handle_ok()
{
    handle_close();
}

void FCTCalibrateWidget::handle_recalibrate()
{
    beginCalibration();
    m_savePanel->hide();
}

void FCTCalibrateWidget::handle_cancel()
{
    handle_close();
}

// The guard makes a call that arrives during a running reset return at once, so no second run
// starts inside the first. The frame drops its calibration before layoutTargets() and
// beginCalibration() set up the new run.
void FCTCalibrateWidget::reset()
{
    if (m_resetGuard)
        return;
    m_resetGuard = true;
    m_frame->resetCalibration();
    layoutTargets();
    beginCalibration();
    m_resetGuard = false;
}

// Works with or without a running timer. The signal goes out last, so its receivers find the timer
// stopped and the screen hidden.
void FCTCalibrateWidget::handle_close()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    hide();
    m_savePanel->hide();
    emit exitEvent();
}

void FCTCalibrateWidget::retranslateUI()
{
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    m_close->setText(tr("Close"));
    m_reset->setText(tr("Reset"));
    m_message = tr("Press ESC key or press the Close button to exit calibration.");
    update();
}
