/*
 * Sets up the form before initPage, and hands that a callback that translates the form's texts
 * again.
 */
#include "hotkey/gui/TavroHardwareWidget.h"

#include "ui_TavroHardwareWidget.h"

TavroHardwareWidget::TavroHardwareWidget(QWidget* parent)
    : PenReceiverPage(Variant::Receiver, parent)
    , ui(std::make_unique<Ui::TavroHardwareWidget>())
{
    ui->setupUi(this);
    initPage([this] { ui->retranslateUi(this); });
}

TavroHardwareWidget::~TavroHardwareWidget() = default;
