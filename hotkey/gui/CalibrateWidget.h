#pragma once
// The full-screen nine-point calibration screen of the four-point frame (two points in the
// two-point mode). The calibration page builds one for every calibration and starts it; a point
// is taken where a finger (or the left mouse button) rests 50 ms plus 1500 ms without moving, in
// frame units; after the last one the points go to the frame and the screen asks whether to save
// them. Every way out (Yes, Close, Cancel, Esc, a system close, the frame going away) leaves the
// frame's calibration mode and emits exitEvent() once. A run that ends without Yes writes the
// calibration the frame had before back into it. Top-level, without parent; GUI thread, where
// each frame command waits for the frame's answer.

#include "hotkey/gui/CalibrationSavePanel.h"
#include "hotkey/gui/CalibrationScreenPainter.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "hotkey/VrIWBCoordReceiver4Points.h"


class QPushButton;
class QToolButton;

class CalibrateWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxTargets = 9;

    explicit CalibrateWidget(int mode = 2, QWidget* parent = nullptr);
    ~CalibrateWidget() override;

    // 1 two points, 2 nine points.
    void setMode(int mode);
    int mode() const { return m_mode; }
    // The targets and the message's rectangle for the window's current size; every target pending.
    void layoutTargets();
    // A new run: the frame in calibration mode, target 0 current.
    void beginCalibration();

    // A window position in frame units, by the primary screen's size.
    static QPoint toFramePoint(const QPoint& position);

    int targetCount() const { return m_targetCount; }
    const CalibrationTarget& target(int index) const { return m_targets[index]; }
    int currentTarget() const { return m_currentTarget; }
    // The sentence the screen shows while a run takes its points.
    QString instruction() const { return m_instruction; }
    QRect messageRect() const { return m_messageRect; }
    bool isFinished() const { return m_finished; }
    // A press is in progress (its point not taken or not yet lifted).
    bool isHolding() const { return m_pressed; }
    // The points for the frame, in target order.
    const QPoint* calibrationPoints() const { return m_calibrationPoints; }
    QWidget* savePanel() const { return m_savePanel; }
    QWidget* closePanel() const { return m_closePanel; }

    // Tests shorten the arm, hold and animation times (50, 1500 and 100 ms).
    void setTimingsForTest(int armMs, int holdMs, int animationMs);

signals:
    void exitEvent();
    void restartEvent();

public slots:
    // Disconnected: the screen closes.
    void onConnectionChanged(bool connected);
    void retranslateUI();
    void handle_ok();
    void handle_recalibrate();
    void handle_cancel();
    // The frame's default calibration and a new run.
    void reset();
    void onRestart();

private slots:
    void handleNextCalibration();
    void handleEndCalibration();
    void handle_close();
    void onReceiveCoordData(uchar* data, uint length);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A close by the system (Alt+F4) takes the screen's own way out.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void devicePress(const QPoint& position);
    void deviceMove(const QPoint& position);
    void deviceRelease(const QPoint& position);
    // Repaints the part of the screen the ring takes.
    void updateRing();
    void stopTimer(int& id);
    void stopAllTimers();
    void setStartTexts();
    // Leaves the screen: the frame out of calibration mode, the old calibration back unless
    // saved, hidden, exitEvent().
    void leave(bool restoreOldCalibration);

    int m_mode = 2;
    VrIWBCoordReceiver4Points* m_frame = nullptr;
    int m_currentTarget = 0;
    CalibrationScreenPainter m_painter;
    CalibrationTarget m_targets[kMaxTargets];
    int m_targetCount = kMaxTargets;
    QString m_instruction;
    QRect m_messageRect;
    bool m_finished = false;
    int m_animationTimerId = -1;
    int m_holdTimerId = -1;
    int m_armTimerId = -1;
    bool m_armed = false;
    CalibrationSavePanel* m_savePanel = nullptr;
    QWidget* m_closePanel = nullptr;
    bool m_pressed = false;
    QToolButton* m_close = nullptr;
    QToolButton* m_reset = nullptr;
    QToolButton* m_recovery = nullptr;
    bool m_lastPointTaken = false;
    bool m_resetGuard = false;
    QPoint m_pressPosition;
    bool m_animationStopped = false;
    QString m_note;
    QPoint m_calibrationPoints[kMaxTargets];

    // The frame's calibration before the first reset, written back when the screen is left
    // without Yes; valid only when it could be read.
    STCALIBRATEDATA9 m_previousCalibration;
    bool m_previousCalibrationRead = false;
    bool m_previousCalibrationAsked = false;
    int m_armMs = 50;
    int m_holdMs = 1500;
    int m_animationMs = 100;
};
