#pragma once
// The second pen-tray model's page, "Halda2" under "Pentray": the pen receiver page (PenReceiverPage) on
// its own form. The class name is the context of the page's translations.

#include "hotkey/gui/PenReceiverPage.h"

#include <memory>

namespace Ui {
class Tavrotray2Widget;
}

class Tavrotray2Widget : public PenReceiverPage
{
    Q_OBJECT

public:
    explicit Tavrotray2Widget(QWidget* parent = nullptr);
    ~Tavrotray2Widget() override;

private:
    std::unique_ptr<Ui::Tavrotray2Widget> ui;
};
