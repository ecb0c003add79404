#pragma once
// The pen dongle's page, "Hardware" under "Tavro": the pen receiver page (PenReceiverPage) on
// its own form. The class name is the context of the page's translations.

#include "hotkey/gui/PenReceiverPage.h"

#include <memory>

namespace Ui {
class TavroHardwareWidget;
}

class TavroHardwareWidget : public PenReceiverPage
{
    Q_OBJECT

public:
    explicit TavroHardwareWidget(QWidget* parent = nullptr);
    ~TavroHardwareWidget() override;

private:
    std::unique_ptr<Ui::TavroHardwareWidget> ui;
};
