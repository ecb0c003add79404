#include "hotkey/gui/TavroPptWidget.h"

#include "hotkey/ServerLog.h"

TavroPptWidget::TavroPptWidget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "TavroPptWidget: not built yet";
}

TavroPptWidget::~TavroPptWidget() = default;

void TavroPptWidget::setPPTVersion(int version)
{
    m_version = version;
    reload();
}

void TavroPptWidget::retranslateUI()
{
    qCInfo(lcServer) << "TavroPptWidget::retranslateUI: not built yet";
}
