#pragma once
// The one implementation of the two pen receiver pages of the settings window: the pen dongle's
// ("Hardware" under "Tavro", TavroHardwareWidget) and the second pen-tray model's ("Halda2",
// Tavrotray2Widget), whose receivers speak one report protocol. Three tabs: the channel with its
// Set button and lamp, pen matching with Match/Cancel and its lamp and Rematch; the press counters
// of the pens' buttons; the summary of the receiver's information record.
//
// A page never talks to the dongle: each request is a signal whose connected slot (the settings
// window's) answers through the flag before the emit returns; the flag starts false, so a signal
// nobody answers reads as not connected / not sent. While the receiver is not connected the page
// says so above its tabs, and Set, Match, Rematch and Refresh are greyed with the reason. The dongle's later answers arrive through the
// public result slots. The two subclasses differ only in their form and the few layout rules that
// `Variant` names; their class names are the translation contexts of their texts. GUI thread.

#include "hotkey/UIBase/ConfigPage.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

class DeviceNotice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class PenReceiverPage : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    ~PenReceiverPage() override;

    // Keeps its own copy of the record (the caller's lives for the call only); none for null.
    // Then shows it (reload).
    void setReceiverInfo(const QByteArray* record);
    bool hasReceiverInfo() const { return m_receiverInfo.has_value(); }
    bool isHardwareTestTabCurrent() const;
    // Asks whether the receiver is connected and shows the page's notice and buttons to match;
    // the settings window calls it whenever the dongle comes or goes.
    void updateConnectionState();
    DeviceNotice* deviceNotice() const { return m_notice; }
    // The channel the "Change" link goes to: the last one a record reported, 1 before any.
    int channel() const { return m_nChannel; }

    void reload() override;
    void deactivate() override {}
    // Leaves a match on the page only; the dongle is not told.
    void revert() override;
    // Turns both lamps off; nothing is stored.
    void save() override;
    void retranslateUI() override;

    // The lamps beside Set and Match: 0 off, 1 success, 2 failure; any other state changes
    // nothing, not even the lamp's size.
    void showChannelResult(int state);
    void showMatchResult(int state);

    // Shows the hardware test tab. The forms have no widget of these names.
    void on_btnTest_clicked();
    void on_lblGoToTest_linkActivated(const QString& link);

signals:
    void channelSetNeeded(int channel, bool* sent);
    void matchPenNeeded(int penType, bool* sent);
    void cancelMatchPenNeeded(int penType, bool* sent);
    void isConnectedNeeded(bool* connected);
    void refreshNeeded();

public slots:
    // The dongle's verdict on this page's channel command.
    void onSetChannelResult(bool bOK);
    void onMatchPenOK();
    // A refused cancel changes nothing.
    void onCancelMatchPenResult(bool bOK);
    // One press of button `nBtnIdx` (0 eraser, 1 up, 2 down, 3 pen) of pen `nPenIdx` (0 A, 1 B);
    // other indices count nothing.
    void onPenButtonPressed(int nPenIdx, int nBtnIdx);
    void on_btnSetChannel_clicked();
    void on_btnMatch_clicked();
    void on_cbbPenType_currentIndexChanged(const QString& text);
    void on_btnClear_clicked();
    void on_btnRefresh_clicked();

private slots:
    void on_spinBox_valueChanged(int value);
    void on_lblGoToSetChannel_linkActivated(const QString& link);
    void on_btnHardwareTest_clicked();
    void on_btnRematch_clicked();

protected:
    enum class Variant { Receiver, PenTray };
    PenReceiverPage(Variant variant, QWidget* parent);
    // The subclass calls it once its form is set up: `retranslateForm` runs the form's own
    // retranslateUi. Finds the form's widgets, builds the view and turns both lamps off.
    void initPage(std::function<void()> retranslateForm);

private:
    template <class T>
    T* formWidget(const char* name) const;
    QString translated(const char* text) const;
    void initView();
    void rescale(float f, float fw, float fh);
    void updateMatchButton();
    void clearSummary();
    void showDisconnected();
    void addDeviceNotice();
    void showLamp(QLabel* lamp, int state);
    void goToChannelSettings(int channel);
    bool askConnected();
    int penType() const;
    QLineEdit* counter(int pen, int button) const;

    const Variant m_variant;
    std::function<void()> m_retranslateForm;
    std::optional<QByteArray> m_receiverInfo;
    bool m_bMatching = false;
    int m_nChannel = 1;

    QTabWidget* m_tabs = nullptr;
    QWidget* m_channelTab = nullptr;
    QWidget* m_testTab = nullptr;
    QWidget* m_summaryTab = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QComboBox* m_penTypes = nullptr;
    QPushButton* m_btnMatch = nullptr;
    QLabel* m_channelLight = nullptr;
    QLabel* m_matchLight = nullptr;
    QLabel* m_goToSetChannel = nullptr;
    QLineEdit* m_txtVersion = nullptr;
    DeviceNotice* m_notice = nullptr;
};
