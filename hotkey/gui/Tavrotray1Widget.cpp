#include "hotkey/gui/Tavrotray1Widget.h"

#include "hotkey/ServerLog.h"

Tavrotray1Widget::Tavrotray1Widget(QWidget* parent)
    : QGroupBox(parent)
{
    qCInfo(lcServer) << "Tavrotray1Widget: not built yet";
}

Tavrotray1Widget::~Tavrotray1Widget() = default;

void Tavrotray1Widget::retranslateUI()
{
    qCInfo(lcServer) << "Tavrotray1Widget::retranslateUI: not built yet";
}
