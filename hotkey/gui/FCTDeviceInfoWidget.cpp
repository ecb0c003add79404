#include "hotkey/gui/FCTDeviceInfoWidget.h"

#include "hotkey/ServerLog.h"

FCTDeviceInfoWidget::FCTDeviceInfoWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "FCTDeviceInfoWidget: not built yet";
}

FCTDeviceInfoWidget::~FCTDeviceInfoWidget() = default;

void FCTDeviceInfoWidget::retranslateUI()
{
    qCInfo(lcServer) << "FCTDeviceInfoWidget::retranslateUI: not built yet";
}
