#pragma once
// The FCT frame's calibration page: Calibrate starts the page's four-point screen, Reset has the
// frame reset its calibration; both usable while the frame is connected. The plain push-button
// twins of the form stay hidden. GUI thread.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

#include <memory>

class FCTCalibrateWidget;
namespace Ui {
class FCTIWBDevCaliWidget;
}

class FCTIWBDevCaliWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTIWBDevCaliWidget(QWidget* parent = nullptr);
    ~FCTIWBDevCaliWidget() override;

    void retranslateUI() override;
    FCTCalibrateWidget* calibrateWidget() const { return m_screen.get(); }

private slots:
    void onConnectionChanged(bool connected);
    void handle_exit_calibration_widget();
    void on_btnCalibrate_clicked();
    void on_btnReset_clicked();
    void on_btnCalibratei_clicked();
    void on_btnReseti_clicked();

private:
    void updateButtons();

    std::unique_ptr<Ui::FCTIWBDevCaliWidget> m_ui;
    std::unique_ptr<FCTCalibrateWidget> m_screen;   // parentless: a window of its own
    bool m_connected = false;
};
