#include "hotkey/gui/TavroWidget.h"

#include "hotkey/ServerLog.h"

TavroWidget::TavroWidget(QWidget* parent)
    : QTabWidget(parent)
{
    qCInfo(lcServer) << "TavroWidget: not built yet";
}

TavroWidget::~TavroWidget() = default;

void TavroWidget::retranslateUI()
{
    qCInfo(lcServer) << "TavroWidget::retranslateUI: not built yet";
}
