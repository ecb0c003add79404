#pragma once
// The FCT frame's hotkey page. Least form: an empty page; the rest is logged as not built yet.
// TODO(#76): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

class FCTIWBHotkeySettingsWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTIWBHotkeySettingsWidget(QWidget* parent = nullptr);
    ~FCTIWBHotkeySettingsWidget() override;

    void retranslateUI() override;
};
