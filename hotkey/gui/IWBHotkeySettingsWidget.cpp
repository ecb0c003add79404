#include "hotkey/gui/IWBHotkeySettingsWidget.h"

#include "hotkey/gui/KtShortcutWidget.h"
#include "hotkey/ServerLog.h"

IWBHotkeySettingsWidget::IWBHotkeySettingsWidget(QWidget* parent)
    : QWidget(parent)
    , m_shortcutWidget(new KtShortcutWidget(this))
{
    qCInfo(lcServer) << "IWBHotkeySettingsWidget: not built yet";
}

IWBHotkeySettingsWidget::~IWBHotkeySettingsWidget() = default;

void IWBHotkeySettingsWidget::retranslateUI()
{
    qCInfo(lcServer) << "IWBHotkeySettingsWidget::retranslateUI: not built yet";
}
