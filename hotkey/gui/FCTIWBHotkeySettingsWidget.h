#pragma once
// The FCT frame's hotkey page: Default has the frame write its built-in hotkey zones, Remove has it
// remove them; both act at once and only while the frame is connected.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FCTIWBHotkeySettingsWidget;
}

class FCTIWBHotkeySettingsWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTIWBHotkeySettingsWidget(QWidget* parent = nullptr);
    ~FCTIWBHotkeySettingsWidget() override;

    void retranslateUI() override;
    Ui::FCTIWBHotkeySettingsWidget* form() const { return m_ui.get(); }

private slots:
    void handleIWBDeviceReadyChanged(bool connected);
    void on_btnDefaultHotkeys_clicked();
    void on_btnRemove_clicked();

private:
    void updateButtons();

    std::unique_ptr<Ui::FCTIWBHotkeySettingsWidget> m_ui;
    bool m_connected = false;
};
