#pragma once
// The pen receiver's hardware page: channel, pen matching, button test and summary. Least form: an
// empty page that keeps what the controller gives it; the rest is logged as not built yet.
// TODO(#78): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

class TavroHardwareWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit TavroHardwareWidget(QWidget* parent = nullptr);
    ~TavroHardwareWidget() override;

    void retranslateUI() override;

    // Keeps its own copy of the dongle's receiver-information record; none (null) when the dongle
    // is gone or did not answer.
    void setReceiverInfo(const QByteArray* record);
    bool hasReceiverInfo() const { return m_receiverInfo.has_value(); }
    // True while the page shows its hardware test tab.
    bool isHardwareTestTabCurrent() const { return false; }

public slots:
    void onPenButtonPressed(int nPenIdx, int nBtnIdx);
    void onSetChannelResult(bool ok);
    void onMatchPenOK();
    void onCancelMatchPenResult(bool ok);

signals:
    // Each answered at once through the pointer by the connected slot.
    void isConnectedNeeded(bool* connected);
    void channelSetNeeded(int channel, bool* sent);
    void matchPenNeeded(int penType, bool* sent);
    void cancelMatchPenNeeded(int penType, bool* sent);
    void refreshNeeded();

private:
    std::optional<QByteArray> m_receiverInfo;
};
