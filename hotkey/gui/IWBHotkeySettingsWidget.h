#pragma once
// The four-point frame's hotkey-zone page: the board layout (three tab-like buttons, the current
// one highlighted), Calibrate, which runs the zone calibration screen and stores the zones made
// from its corners, and Reset, which the settings window carries out on the frame. Every change of
// the zone file is announced with hotkeyConfigFileChanged(); a change that cannot be saved is
// told in a message box and announced not at all. Above them the keyboard shortcut table of the
// board program, which needs no frame; Calibrate and Reset need a ready frame and are greyed, with
// a sentence that says so, while there is none.

#include "hotkey/UIBase/ConfigPage.h"

#include <QWidget>

#include <memory>

class DeviceNotice;
class HotkeyCalWidget;
class KtShortcutWidget;
namespace Ui {
class IWBHotkeySettingsWidget;
}

class IWBHotkeySettingsWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit IWBHotkeySettingsWidget(QWidget* parent = nullptr);
    ~IWBHotkeySettingsWidget() override;

    void retranslateUI() override;

    KtShortcutWidget* shortcutWidget() const;
    // The layout shown as chosen: 0 Normal, 1 three sides, 2 two sides.
    int boardVersion() const { return m_boardVersion; }
    // Null until the first Calibrate; then the one screen, kept until exit.
    HotkeyCalWidget* calibrationScreen() const { return m_calibrationScreen.get(); }
    Ui::IWBHotkeySettingsWidget* form() const { return m_ui.get(); }
    DeviceNotice* deviceNotice() const { return m_notice; }

signals:
    // The page changed the hotkey-zone file.
    void hotkeyConfigFileChanged();
    // The user asked to reset the frame's zones.
    void hotkeyResetRequest();

private slots:
    void handleIWBDeviceReadyChanged(bool bReady);
    void on_btnCalibrate_clicked();
    void handle_exit_hotkey_calibration_widget();
    void on_btnReset_clicked();
    void updateVersion();
    void on_btnNormal_clicked();
    void on_btnKidsBoardTwoSides_clicked();
    void on_btnKidsBoardThreeSides_clicked();

private:
    void chooseVersion(int version);
    bool storeCalibratedZones();
    void tellNotSaved();
    void scalePage();
    // The table's scroll area gives up height before the zones' buttons leave the page.
    void fitShortcutTable();

    std::unique_ptr<Ui::IWBHotkeySettingsWidget> m_ui;
    // A window of its own (no parent), owned here.
    std::unique_ptr<HotkeyCalWidget> m_calibrationScreen;
    int m_sideZoneCount = 12;
    int m_bottomZoneCount = 10;
    int m_boardVersion = 0;
    DeviceNotice* m_notice = nullptr;   // a child
};
