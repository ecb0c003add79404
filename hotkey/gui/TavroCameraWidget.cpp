#include "hotkey/gui/TavroCameraWidget.h"

#include "hotkey/ServerLog.h"

TavroCameraWidget::TavroCameraWidget(QWidget* parent)
    : QTabWidget(parent)
{
    qCInfo(lcServer) << "TavroCameraWidget: not built yet";
}

TavroCameraWidget::~TavroCameraWidget() = default;

void TavroCameraWidget::retranslateUI()
{
    qCInfo(lcServer) << "TavroCameraWidget::retranslateUI: not built yet";
}
