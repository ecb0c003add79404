#include "hotkey/gui/FCTIWBDevCaliWidget.h"

#include "hotkey/ServerLog.h"

FCTIWBDevCaliWidget::FCTIWBDevCaliWidget(QWidget* parent)
    : QDialog(parent)
{
    qCInfo(lcServer) << "FCTIWBDevCaliWidget: not built yet";
}

FCTIWBDevCaliWidget::~FCTIWBDevCaliWidget() = default;

void FCTIWBDevCaliWidget::retranslateUI()
{
    qCInfo(lcServer) << "FCTIWBDevCaliWidget::retranslateUI: not built yet";
}
