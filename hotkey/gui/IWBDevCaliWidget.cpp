#include "hotkey/gui/IWBDevCaliWidget.h"

#include "hotkey/ServerLog.h"

IWBDevCaliWidget::IWBDevCaliWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "IWBDevCaliWidget: not built yet";
}

IWBDevCaliWidget::~IWBDevCaliWidget() = default;

void IWBDevCaliWidget::showNinePointsTab()
{
    qCInfo(lcServer) << "IWBDevCaliWidget::showNinePointsTab: not built yet";
}

void IWBDevCaliWidget::retranslateUI()
{
    qCInfo(lcServer) << "IWBDevCaliWidget::retranslateUI: not built yet";
}
