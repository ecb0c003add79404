#include "hotkey/gui/Halda2HardwareWidget.h"

#include "hotkey/ServerLog.h"

Halda2HardwareWidget::Halda2HardwareWidget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "Halda2HardwareWidget: not built yet";
}

Halda2HardwareWidget::~Halda2HardwareWidget() = default;

void Halda2HardwareWidget::setReceiverInfo(const QByteArray* record)
{
    m_receiverInfo = record ? std::optional<QByteArray>(*record) : std::nullopt;
    reload();
}

void Halda2HardwareWidget::retranslateUI()
{
    qCInfo(lcServer) << "Halda2HardwareWidget::retranslateUI: not built yet";
}
