#include "hotkey/gui/FCTIWBHotkeySettingsWidget.h"

#include "hotkey/ServerLog.h"

FCTIWBHotkeySettingsWidget::FCTIWBHotkeySettingsWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "FCTIWBHotkeySettingsWidget: not built yet";
}

FCTIWBHotkeySettingsWidget::~FCTIWBHotkeySettingsWidget() = default;

void FCTIWBHotkeySettingsWidget::retranslateUI()
{
    qCInfo(lcServer) << "FCTIWBHotkeySettingsWidget::retranslateUI: not built yet";
}
