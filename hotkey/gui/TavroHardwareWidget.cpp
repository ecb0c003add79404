#include "hotkey/gui/TavroHardwareWidget.h"

#include "hotkey/ServerLog.h"

TavroHardwareWidget::TavroHardwareWidget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "TavroHardwareWidget: not built yet";
}

TavroHardwareWidget::~TavroHardwareWidget() = default;

void TavroHardwareWidget::setReceiverInfo(const QByteArray* record)
{
    m_receiverInfo = record ? std::optional<QByteArray>(*record) : std::nullopt;
    reload();
}

void TavroHardwareWidget::onPenButtonPressed(int nPenIdx, int nBtnIdx)
{
    Q_UNUSED(nPenIdx)
    Q_UNUSED(nBtnIdx)
    qCInfo(lcServer) << "TavroHardwareWidget::onPenButtonPressed: not built yet";
}

void TavroHardwareWidget::onSetChannelResult(bool ok)
{
    Q_UNUSED(ok)
    qCInfo(lcServer) << "TavroHardwareWidget::onSetChannelResult: not built yet";
}

void TavroHardwareWidget::onMatchPenOK()
{
    qCInfo(lcServer) << "TavroHardwareWidget::onMatchPenOK: not built yet";
}

void TavroHardwareWidget::onCancelMatchPenResult(bool ok)
{
    Q_UNUSED(ok)
    qCInfo(lcServer) << "TavroHardwareWidget::onCancelMatchPenResult: not built yet";
}

void TavroHardwareWidget::retranslateUI()
{
    qCInfo(lcServer) << "TavroHardwareWidget::retranslateUI: not built yet";
}
