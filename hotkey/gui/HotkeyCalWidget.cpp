/*
 * Turns the frame's touch reports into two or four averaged corner points, one for each completed
 * hold. startCalibration() resets the run and puts the frame into calibration; from then on a
 * press starts a timer, moves add samples, and the timer's firing leads to finishOnePointCali(),
 * which averages them and either advances m_stage or ends the run. m_finished shuts out further
 * reports while the save panel is up. Yes, Cancel, Escape and Close all end in handle_close(),
 * which emits exitEvent(), so m_accepted must be settled before that call.
 */
#include "hotkey/gui/HotkeyCalWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/HotKeyConfigFile.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/CalibrationSavePanel.h"
#include "hotkey/gui/MyHotkeyGuideWidget.h"

#include "ToolScreen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimerEvent>

namespace {

// The source texts name three seconds, and other languages' translations are made from them, so
// they stay; the hold takes 1500 ms, which the English translation says.
const char* const kTopRightText = QT_TRANSLATE_NOOP(
    "HotkeyCalWidget", "Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the "
                       "position indicated by the arrow in the picture. Press ESC key or press the Close button by "
                       "Mouse to exit calibration.");
// The context must match the lookup: this text and the two below are read through QObject::tr(),
// the first one through this class's own tr(). Under another context the translation is not found
// and the source text is shown.
const char* const kBottomRightText = QT_TRANSLATE_NOOP(
    "QObject", "Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the "
               "position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse "
               "to exit calibration.");
const char* const kTopLeftText = QT_TRANSLATE_NOOP(
    "QObject", "Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position "
               "indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit "
               "calibration.");
const char* const kTopRightLaterText = QT_TRANSLATE_NOOP(
    "QObject", "Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the "
               "position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse "
               "to exit calibration.");

} // namespace

HotkeyCalWidget::HotkeyCalWidget(int zoneIndex, int sideZoneCount, int bottomZoneCount, QWidget* parent)
    : QFrame(parent)
    , m_zoneIndex(zoneIndex)
    , m_sideZoneCount(sideZoneCount)
    , m_bottomZoneCount(bottomZoneCount)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The type selector keeps the grey to this widget; a rule without one would apply to the guide
    // and the save panel too.
    setStyleSheet(QStringLiteral("HotkeyCalWidget{background:gray}"));

    m_guide = new MyHotkeyGuideWidget(0, m_zoneIndex, m_sideZoneCount, m_bottomZoneCount, this);
    connect(m_guide, &MyHotkeyGuideWidget::closeButtonClicked, this, &HotkeyCalWidget::onBtnClosed);

    const QRect desktop = ToolScreen::desktopGeometry();
    // Half the desktop each way: a 1920 x 1080 desktop passes 960 x 540.
    m_savePanel = new CalibrationSavePanel(QSize(desktop.width() / 2, desktop.height() / 2), 0, this);
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    connect(m_savePanel->yes, &QPushButton::clicked, this, &HotkeyCalWidget::handle_ok);
    // No does not leave the screen: it starts the corners over, while Yes and Cancel close it.
    connect(m_savePanel->no, &QPushButton::clicked, this, &HotkeyCalWidget::handle_reset);
    connect(m_savePanel->cancel, &QPushButton::clicked, this, &HotkeyCalWidget::handle_cancel);
    m_savePanel->layOutOn(this, 0, nullptr);

    // Comes last, when the guide and the save panel already exist as children.
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

HotkeyCalWidget::~HotkeyCalWidget() = default;

QWidget* HotkeyCalWidget::saveBox() const
{
    // Defined here because the conversion to QWidget* needs the complete panel class, which the
    // header only declares.
    return m_savePanel;
}

void HotkeyCalWidget::setBoardVersion(int version)
{
    m_boardVersion = version;
    m_guide->setBoardVersion(version);
}

void HotkeyCalWidget::onConnectionChanged(bool bConnected)
{
    if (!bConnected)
        onBtnClosed();
}

void HotkeyCalWidget::retranslateUI()
{
    m_savePanel->setTexts(tr("Do you want to save the calibration data?"), tr("Yes"), tr("No"), tr("Cancel"));
    m_savePanel->setLayoutDirection(serverLayoutDirection());
    m_guide->retranslateUI();
}

void HotkeyCalWidget::startCalibration()
{
    // The earlier corners in m_points are not cleared; each is overwritten as its stage completes.
    m_stage = 0;
    m_finished = false;
    m_accepted = false;
    m_shownRun = true;
    // Each run on the primary screen's place and size, also where no window manager makes a
    // window full screen: the guide is placed in the primary screen's coordinates.
    setGeometry(ToolScreen::primaryGeometry());
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    // Once: a second run must get each report once.
    if (!m_frameConnected) {
        m_frameConnected = true;
        connect(frame, &VrIWBCoordReceiver4Points::recvHotKeyCalPoint, this,
                &HotkeyCalWidget::handle_recvHotKeyCalPoint);
        connect(frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, &HotkeyCalWidget::onConnectionChanged);
    }
    if (m_zoneIndex == -1)
        m_instruction = tr(kTopRightText);
    showStep(m_instruction, 1, false);
    m_guide->show();
    // Started last, so that the first report finds the signals connected, stage 0 set and
    // m_finished cleared.
    frame->startHotkeyCalibration();
}

void HotkeyCalWidget::showStep(const QString& instruction, int arrowStep, bool bottomStrip)
{
    m_guide->setGuideText(instruction);
    m_guide->arrowStep = arrowStep;
    m_guide->bottomStrip = bottomStrip;
    m_guide->update();
    update();
}

void HotkeyCalWidget::stopHoldTimer()
{
    // -1 means that no timer runs. timerEvent() compares ids with this member, so it is reset
    // together with the kill.
    if (m_holdTimer != -1)
        killTimer(m_holdTimer);
    m_holdTimer = -1;
}

void HotkeyCalWidget::handle_close()
{
    // A hold may still be running when the user leaves; without this its timer could take a corner
    // on the hidden screen.
    stopHoldTimer();
    m_holding = false;
    m_pressed = false;
    // Cleared so that a later close event on the hidden screen does not leave, and emit
    // exitEvent(), a second time.
    m_shownRun = false;
    hide();
    m_savePanel->hide();
    emit exitEvent();
}

void HotkeyCalWidget::handle_ok()
{
    // Set before handle_close(), whose exitEvent() makes the page read accepted().
    m_accepted = true;
    handle_close();
}

void HotkeyCalWidget::handle_reset()
{
    // endRun() has stopped the frame's calibration mode, so a full start is needed, not just a
    // reset of the stage.
    startCalibration();
    m_savePanel->hide();
}

void HotkeyCalWidget::handle_cancel()
{
    m_accepted = false;
    handle_close();
}

void HotkeyCalWidget::leaveUnaccepted()
{
    // The run may still be going on here, so the frame is told to stop. handle_ok() and
    // handle_cancel() need not do it: their buttons show after endRun() has.
    VrIWBCoordReceiver4Points::instance()->stopHotkeyCalibration();
    m_accepted = false;
    handle_close();
}

void HotkeyCalWidget::onBtnClosed()
{
    leaveUnaccepted();
}

void HotkeyCalWidget::handle_recvHotKeyCalPoint(EHOTKEYSTATUSC eHotkeyStatus, STPOINTC stPoint)
{
    // After the last corner the finger is usually still down; its moves and release must not
    // disturb the finished run.
    if (m_finished)
        return;
    qCDebug(lcServer) << "status:" << int(eHotkeyStatus) << "Point:(" << stPoint.x << "," << stPoint.y << ")";
    switch (eHotkeyStatus) {
    case HOTKEY_PRESS:
        m_sumX = stPoint.x;
        m_sumY = stPoint.y;
        m_samples = 1;
        m_pressed = true;
        m_holding = true;
        // A press during a hold starts it again; the old timer must not fire on.
        stopHoldTimer();
        m_holdTimer = startTimer(m_holdMs);
        break;
    case HOTKEY_MOVE:
        // Once the hold has completed, m_holding is false and the rest of the same touch adds
        // nothing.
        if (m_holding) {
            m_sumX += stPoint.x;
            m_sumY += stPoint.y;
            ++m_samples;
        }
        break;
    case HOTKEY_RELEASE:
        if (m_pressed) {
            m_pressed = false;
            // Lifted too early: the corner is not taken, the stage stays, and the next press
            // begins a new hold with fresh sums.
            if (m_holding) {
                m_holding = false;
                stopHoldTimer();
            }
        }
        break;
    default:
        break;
    }
}

void HotkeyCalWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_holdTimer || !m_holding) {
        QFrame::timerEvent(event);
        return;
    }
    // Ends the hold before the next corner is asked for. The finger is still down, and only a new
    // press may start the next hold. The timer is killed because Qt timers repeat.
    m_holding = false;
    stopHoldTimer();
    finishOnePointCali();
}

void HotkeyCalWidget::finishOnePointCali()
{
    STPOINTC point;
    // The mean of the press and all moves of the hold. Reports at x 1000, 1002 and 1004 give 3006
    // / 3 = 1002. m_samples is at least 1, since the press that starts the timer sets it.
    point.x = quint16(m_sumX / m_samples);
    point.y = quint16(m_sumY / m_samples);
    // Zone index -1 calibrates whole strips and is the only case with instruction texts; otherwise
    // m_instruction stays as it was and just the arrow moves on.
    const bool wholeStrips = m_zoneIndex == -1;
    switch (m_stage) {
    case 0:
        m_points[0] = point;
        m_stage = 1;
        if (wholeStrips)
            m_instruction = QObject::tr(kBottomRightText);
        showStep(m_instruction, 2, false);
        break;
    case 1:
        m_points[1] = point;
        // Only the three-sided layout has a bottom strip to measure. The other boards end here
        // with two points, and m_points[2] and m_points[3] are not set by this run.
        if (m_boardVersion != HotKeyConfigFile::kThreeSidedLayout) {
            qCDebug(lcServer).nospace() << "LeftTop Point:(" << m_points[0].x << "," << m_points[0].y << "),"
                                        << "RightBottom Point:(" << m_points[1].x << "," << m_points[1].y << ")";
            endRun();
            return;
        }
        m_stage = 2;
        if (wholeStrips)
            m_instruction = QObject::tr(kTopLeftText);
        showStep(m_instruction, 3, true);
        break;
    case 2:
        m_points[2] = point;
        m_stage = 3;
        if (wholeStrips)
            m_instruction = QObject::tr(kTopRightLaterText);
        showStep(m_instruction, 4, true);
        break;
    case 3:
        m_points[3] = point;
        qCDebug(lcServer).nospace() << "LeftTop Point:(" << m_points[0].x << "," << m_points[0].y << "),"
                                    << "Bottom Right Vertical Point:(" << m_points[1].x << "," << m_points[1].y << "),"
                                    << "TopLeft horizontal Point:(" << m_points[2].x << "," << m_points[2].y << "),"
                                    << "TopRight horizontal Point:(" << m_points[3].x << "," << m_points[3].y << ")";
        endRun();
        break;
    default:
        break;
    }
}

void HotkeyCalWidget::endRun()
{
    // Set first, so that a report arriving during the steps below is ignored.
    m_finished = true;
    m_guide->hide();
    update();
    VrIWBCoordReceiver4Points::instance()->stopHotkeyCalibration();
    m_savePanel->show();
}

void HotkeyCalWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
}

void HotkeyCalWidget::keyPressEvent(QKeyEvent* event)
{
    // Also works while the save panel is up, and then counts as not saving. Other keys are
    // swallowed, as the base class is not called.
    if (event->key() == Qt::Key_Escape)
        leaveUnaccepted();
}

void HotkeyCalWidget::closeEvent(QCloseEvent* event)
{
    // Without a run on screen there is nothing to stop and no exitEvent() to send.
    if (m_shownRun)
        leaveUnaccepted();
    event->accept();
}
