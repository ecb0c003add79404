#pragma once
// The second pen-tray model's read-only status page: the receiver's channel, version and ID, and
// each pen's ID, battery and state, from the receiver's information record; Refresh, and links to
// the channel and to the button test. No node of the settings tree opens it and nothing connects
// its signals: built alone, its connection query goes unanswered and it shows "Disconnected".
// GUI thread.

#include "hotkey/UIBase/ConfigPage.h"

#include <QByteArray>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class Halda2HardwareWidget;
}

class Halda2HardwareWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit Halda2HardwareWidget(QWidget* parent = nullptr);
    ~Halda2HardwareWidget() override;

    // Keeps its own copy of the record (the caller's lives for the call only); none for null.
    // Then shows it (reload).
    void setReceiverInfo(const QByteArray* record);
    bool hasReceiverInfo() const { return m_receiverInfo.has_value(); }

    void reload() override;
    void deactivate() override {}
    void revert() override {}
    void save() override {}
    void retranslateUI() override;

signals:
    // The channel link: the last channel shown, 1 before any record.
    void gotoTavroChannelSet(int initialChannel);
    void gotoTavroTestPage();
    // Answered through the pointer, which starts false.
    void isConnectedNeeded(bool* bConnected);
    void refreshNeeded();

private slots:
    void on_btnRefresh_clicked();
    void on_lblGoToTest_linkActivated(const QString& link);
    void on_lblGoToSetChannel_linkActivated(const QString& link);

private:
    void setLinkTexts();
    bool askConnected();
    void showDisconnected();

    std::unique_ptr<Ui::Halda2HardwareWidget> ui;
    std::optional<QByteArray> m_receiverInfo;
    int m_channel = 1;
};
