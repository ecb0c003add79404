#pragma once
// The full-screen four-point calibration screen of the FCT frame. Its page builds one, keeps it
// hidden and starts it at each Calibrate; a point is taken where a touch (a mouse release) ends,
// in 1/4096 of the window, and after the fourth the frame gets its correction. Points the frame
// cannot use start a new run. Close, Esc, a system close and the frame going away all emit
// exitEvent() once. Top-level, without parent; GUI thread.

#include "hotkey/gui/CalibrationSavePanel.h"
#include "hotkey/gui/CalibrationScreenPainter.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>


class QPushButton;
class VrFCTIWBHidDevice;

class FCTCalibrateWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTargetCount = 4;
    // The frame's units across the window, on each axis.
    static constexpr int kFrameUnits = 4096;

    explicit FCTCalibrateWidget(QWidget* parent = nullptr);
    ~FCTCalibrateWidget() override;

    // The four targets and the message's rectangle for the window's current size, all pending.
    void layoutTargets();
    // A new run: the frame told, target 0 current.
    void beginCalibration();
    // A window position in frame units for a window of `size`.
    static QPoint toFramePoint(const QPoint& position, const QSize& size);

    const CalibrationTarget& target(int index) const { return m_targets[index]; }
    // The points taken, in target order.
    QPoint framePoint(int index) const { return m_framePoints[index]; }
    int currentTarget() const { return m_currentTarget; }
    QRect messageRect() const { return m_messageRect; }
    QString message() const { return m_message; }
    bool isFinished() const { return m_finished; }
    // Tests shorten the 100 ms animation.
    void setAnimationIntervalForTest(int milliseconds) { m_animationMs = milliseconds; }

signals:
    void exitEvent();

public slots:
    void onConnectionChanged(bool bConnected);
    void retranslateUI();
    void handle_ok();
    void handle_recalibrate();
    void handle_cancel();
    void reset();
    void startAnimation();
    void stopAnimation();

private slots:
    void handleNextCalibration();
    void handleEndCalibration();
    void handle_close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A close by the system (Alt+F4) takes the screen's own way out.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();

    VrFCTIWBHidDevice* m_frame = nullptr;
    int m_currentTarget = 0;
    CalibrationScreenPainter m_painter;
    CalibrationTarget m_targets[kTargetCount];
    QPoint m_framePoints[kTargetCount];
    QString m_message;
    QRect m_messageRect;
    bool m_finished = false;
    int m_timerId = -1;
    CalibrationSavePanel* m_savePanel = nullptr;
    QWidget* m_closePanel = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_reset = nullptr;
    bool m_resetGuard = false;
    bool m_animationStopped = false;
    int m_animationMs = 100;
};
