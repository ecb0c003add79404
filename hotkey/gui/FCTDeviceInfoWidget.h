#pragma once
// The FCT frame's information page. Least form: an empty page; the rest is logged as not built yet.
// TODO(#75): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

class FCTDeviceInfoWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTDeviceInfoWidget(QWidget* parent = nullptr);
    ~FCTDeviceInfoWidget() override;

    void retranslateUI() override;
};
