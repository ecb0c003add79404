#pragma once
// The four-point frame's information page. Least form: an empty page; the rest is logged as not
// built yet.
// TODO(#75): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

class DeviceInfoWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit DeviceInfoWidget(QWidget* parent = nullptr);
    ~DeviceInfoWidget() override;

    void reload() override;
    void retranslateUI() override;
};
