/*
 * Builds the generated form, then hands the base page a callback that retranslates it.
 */
#include "hotkey/gui/Tavrotray2Widget.h"

#include "ui_Tavrotray2Widget.h"

Tavrotray2Widget::Tavrotray2Widget(QWidget* parent)
    : PenReceiverPage(Variant::PenTray, parent)
    , ui(std::make_unique<Ui::Tavrotray2Widget>())
{
    ui->setupUi(this);
    initPage([this] { ui->retranslateUi(this); });
}

Tavrotray2Widget::~Tavrotray2Widget() = default;
