#pragma once
// The four-point frame's calibration page: Calibrate opens a new full-screen nine-point screen,
// Reset returns the frame to its factory calibration and says whether that worked. Both are
// usable while the frame is ready. The form's two-point tab, plain push buttons and "Duplicate"
// box stay hidden; their slots work. While the frame is not ready the page says so and the buttons
// are greyed with the reason. The settings window reads `calibrating` to hold back the pen
// dongle's reports while a screen runs. GUI thread.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class CalibrateWidget;
class DeviceNotice;
namespace Ui {
class IWBDevCaliWidget;
}

class IWBDevCaliWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit IWBDevCaliWidget(QWidget* parent = nullptr);
    ~IWBDevCaliWidget() override;

    void retranslateUI() override;
    // Makes the nine-point calibration tab current (the tab widget itself is hidden).
    void showNinePointsTab();
    // The screen of the latest calibration, shown while it runs; null before the first one.
    CalibrateWidget* calibrateWidget() const { return m_screen; }
    DeviceNotice* deviceNotice() const { return m_notice; }

    // Set while a calibration screen runs, from its start to its exitEvent().
    bool calibrating = false;

signals:
    // The screen's Recovery: the server is to be restarted.
    void restartAppRequest();

private slots:
    void onConnectionChanged(bool connected);
    void handle_exit_calibration_widget();
    void handle_restart_app();
    void on_btnIWBDevCali9_clicked();
    void on_btnIWBDevCaliReset9_clicked();
    void on_btnIWBDevCali2_clicked();
    void on_btnIWBDevCaliReset2_clicked();
    void on_ckbDuplicate_clicked();
    void on_btnIWBDevCali9i_clicked();
    void on_btnIWBDevCaliReset9i_clicked();

private:
    void updateButtons();
    void startCalibration(int mode);
    void resetCalibration();

    std::unique_ptr<Ui::IWBDevCaliWidget> m_ui;
    CalibrateWidget* m_screen = nullptr;   // owned, parentless: a window of its own
    bool m_connected = false;
    DeviceNotice* m_notice = nullptr;   // a child
};
