#pragma once
// The FCT frame's calibration page. Least form: an empty page; the rest is logged as not built yet.
// TODO(#75): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>

class FCTIWBDevCaliWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTIWBDevCaliWidget(QWidget* parent = nullptr);
    ~FCTIWBDevCaliWidget() override;

    void retranslateUI() override;
};
