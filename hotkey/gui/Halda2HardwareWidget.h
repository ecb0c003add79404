#pragma once
// The hardware page of the second pen-tray model; the settings tree has no node for it. Least form:
// an empty page that keeps what the controller gives it; the rest is logged as not built yet.
// TODO(#78): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

class Halda2HardwareWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit Halda2HardwareWidget(QWidget* parent = nullptr);
    ~Halda2HardwareWidget() override;

    void retranslateUI() override;

    // Keeps its own copy of the dongle's receiver-information record; none (null) when the dongle
    // is gone or did not answer.
    void setReceiverInfo(const QByteArray* record);
    bool hasReceiverInfo() const { return m_receiverInfo.has_value(); }

private:
    std::optional<QByteArray> m_receiverInfo;
};
