#pragma once
// The full-screen grey screen of the hotkey-zone calibration: the four-point frame reports the
// touches on its zone strips, and the user holds a finger on each strip corner the guide's arrow
// points at (the side strip's top and bottom right corners; for the three-sided board then the
// bottom strip's top left and right corners) until the hold completes. After the last corner it
// asks whether to save; exitEvent() tells the page it has closed, accepted() whether with Yes.
// Made once by the hotkey page, without parent, and kept until exit.

#include "hotkey/VrIWBCoordReceiver4Points.h"

#include <QFrame>

class CalibrationSavePanel;
class MyHotkeyGuideWidget;

class HotkeyCalWidget : public QFrame
{
    Q_OBJECT

public:
    HotkeyCalWidget(int zoneIndex, int sideZoneCount, int bottomZoneCount, QWidget* parent = nullptr);
    ~HotkeyCalWidget() override;

    // The layout: which picture the guide shows and how many corners are asked for.
    void setBoardVersion(int version);
    int boardVersion() const { return m_boardVersion; }

    bool accepted() const { return m_accepted; }
    int stage() const { return m_stage; }
    bool isFinished() const { return m_finished; }
    // The corners of the run: P1 top right and P2 bottom right of the side strip, P3 top left and
    // P4 top right of the bottom strip, in frame coordinates.
    STPOINTC point(int corner) const { return m_points[corner - 1]; }
    QString instruction() const { return m_instruction; }
    MyHotkeyGuideWidget* guide() const { return m_guide; }
    QWidget* saveBox() const;

    // How long a hold takes a corner, 1500 ms; tests shorten it.
    void setHoldTimeForTests(int ms) { m_holdMs = ms; }

signals:
    void exitEvent();

public slots:
    void onConnectionChanged(bool bConnected);
    void retranslateUI();
    void startCalibration();
    void handle_close();
    void handle_ok();
    void handle_reset();
    void handle_cancel();
    void onBtnClosed();

private slots:
    void handle_recvHotKeyCalPoint(EHOTKEYSTATUSC eHotkeyStatus, STPOINTC stPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // A close by the window system (Alt+F4) is Escape: the frame leaves its calibration mode.
    void closeEvent(QCloseEvent* event) override;

private:
    void finishOnePointCali();
    void showStep(const QString& instruction, int arrowStep, bool bottomStrip);
    void endRun();
    void stopHoldTimer();
    // Escape, Close, a window close and the frame's removal: leave without saving.
    void leaveUnaccepted();

    int m_boardVersion = 0;
    int m_stage = 0;
    bool m_accepted = false;
    bool m_finished = false;
    bool m_shownRun = false;   // between a start and the close that hides the screen
    bool m_frameConnected = false;
    QString m_instruction;
    STPOINTC m_points[4];
    quint32 m_sumX = 0;
    quint32 m_sumY = 0;
    quint32 m_samples = 0;
    bool m_pressed = false;
    bool m_holding = false;
    int m_holdTimer = -1;
    int m_holdMs = 1500;
    CalibrationSavePanel* m_savePanel = nullptr;
    MyHotkeyGuideWidget* m_guide = nullptr;
    int m_zoneIndex;
    int m_sideZoneCount;
    int m_bottomZoneCount;
};
