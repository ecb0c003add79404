#pragma once
// The four-point frame's hotkey-zone page, with the keyboard shortcut table embedded. Least form:
// an empty page that keeps what the controller gives it; the rest is logged as not built yet.
// TODO(#76): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QWidget>

class KtShortcutWidget;

class IWBHotkeySettingsWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit IWBHotkeySettingsWidget(QWidget* parent = nullptr);
    ~IWBHotkeySettingsWidget() override;

    void retranslateUI() override;

    KtShortcutWidget* shortcutWidget() const { return m_shortcutWidget; }

signals:
    // The page changed the hotkey-zone file.
    void hotkeyConfigFileChanged();
    // The user asked to reset the frame's zones.
    void hotkeyResetRequest();

private:
    KtShortcutWidget* m_shortcutWidget;
};
