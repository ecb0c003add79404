#include "hotkey/gui/Tavrotray2Widget.h"

#include "hotkey/ServerLog.h"

Tavrotray2Widget::Tavrotray2Widget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "Tavrotray2Widget: not built yet";
}

Tavrotray2Widget::~Tavrotray2Widget() = default;

void Tavrotray2Widget::setReceiverInfo(const QByteArray* record)
{
    m_receiverInfo = record ? std::optional<QByteArray>(*record) : std::nullopt;
    reload();
}

void Tavrotray2Widget::onPenButtonPressed(int nPenIdx, int nBtnIdx)
{
    Q_UNUSED(nPenIdx)
    Q_UNUSED(nBtnIdx)
    qCInfo(lcServer) << "Tavrotray2Widget::onPenButtonPressed: not built yet";
}

void Tavrotray2Widget::onSetChannelResult(bool ok)
{
    Q_UNUSED(ok)
    qCInfo(lcServer) << "Tavrotray2Widget::onSetChannelResult: not built yet";
}

void Tavrotray2Widget::onMatchPenOK()
{
    qCInfo(lcServer) << "Tavrotray2Widget::onMatchPenOK: not built yet";
}

void Tavrotray2Widget::onCancelMatchPenResult(bool ok)
{
    Q_UNUSED(ok)
    qCInfo(lcServer) << "Tavrotray2Widget::onCancelMatchPenResult: not built yet";
}

void Tavrotray2Widget::retranslateUI()
{
    qCInfo(lcServer) << "Tavrotray2Widget::retranslateUI: not built yet";
}
