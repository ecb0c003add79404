#include "hotkey/gui/DeviceInfoWidget.h"

#include "hotkey/ServerLog.h"

DeviceInfoWidget::DeviceInfoWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "DeviceInfoWidget: not built yet";
}

DeviceInfoWidget::~DeviceInfoWidget() = default;

void DeviceInfoWidget::reload()
{
    qCInfo(lcServer) << "DeviceInfoWidget::reload: not built yet";
}

void DeviceInfoWidget::retranslateUI()
{
    qCInfo(lcServer) << "DeviceInfoWidget::retranslateUI: not built yet";
}
