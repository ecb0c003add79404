#include "hotkey/gui/IWBDevCaliWidget.h"

#include "hotkey/ServerLog.h"

IWBDevCaliWidget::IWBDevCaliWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "IWBDevCaliWidget: not built yet";
}

IWBDevCaliWidget::~IWBDevCaliWidget() = default;
