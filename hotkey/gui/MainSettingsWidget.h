#pragma once
// The device server's controller, which main creates hidden and which lives until the event loop
// ends. It owns both directions of the board link (the receiver window of the board program's
// commands and the sender of the server's reports), creates the touch frames, keeps the pen-button
// configuration of Option.ini and the board function names, and acts on the board program's
// commands. Its settings window, tray icon and devices' wiring are still to come.
// TODO(#61): the construction order of the whole controller, the tray icon and the settings window.
//
// Commands arrive after the board program's call has returned: 9, 10, 14 and 15 act at once, 1, 6,
// 11 and 12 through events the controller posts to itself, whose answers (kinds 2, 11 and 12) go
// back as reports of their own.

#include "hotkey/TavroConfig.h"

#include "platform/messages/CopyDataMessage.h"
#include "platform/messages/STPENSTATUSC.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CopyDataMessageRecvWidget;
class IWBDevCaliWidget;
class SendMessageHelper;
class VrIWBCoordReceiver;
class VrIWBCoordReceiver4Points;

class MainSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainSettingsWidget(QWidget* parent = nullptr);
    ~MainSettingsWidget() override;

    // The board function number of `name`, compared whole and case-sensitively; -1 for a name that
    // no board function has.
    int getFuncIdByFuncDesc(const QString& name) const;
    const TavroConfig& tavroConfig() const { return m_tavroConfig; }
    SendMessageHelper* sendMessageHelper() const { return m_sender.get(); }
    CopyDataMessageRecvWidget* copyDataReceiver() const { return m_receiver.get(); }

public slots:
    // Each reads its context of the pen-button configuration from Option.ini afresh and replaces
    // the one held (the board, the presentation with its colours, the camera).
    void loadHotkeyConfigs();
    void loadTavroForPPTConfigs();
    void loadTavroForCameraConfigs();
    // Fills the board function names; once, from the constructor.
    void loadTavroMessageNo();
    // Follows the language of Option.ini. TODO(#61): not built yet.
    void onChangeLanguage();
    // One message to "Ketlo_SERVER_RECEIVER": a command of the board program.
    void onReceiveNativeEvent(const Platform::CopyDataMessage& message);
    // The pen-tray status of a frame or the answer to command 1: reported to the board program
    // unless a calibration screen is shown.
    void handleRecvPenStatus(STPENSTATUSC status);

protected:
    bool event(QEvent* event) override;

private:
    void initIWB();

    std::unique_ptr<SendMessageHelper> m_sender;
    VrIWBCoordReceiver* m_coordReceiver = nullptr;          // a child
    VrIWBCoordReceiver4Points* m_fourPointFrame = nullptr;  // the process's frame
    // Created by the settings tree; none before it exists.
    QPointer<IWBDevCaliWidget> m_calibrationPage;
    TavroConfig m_tavroConfig;
    QMap<QString, int> m_functionIds;   // board function name -> number
    // Kept by the frames' connection handlers, answered to commands 11 and 12.
    bool m_iwbConnected = false;
    bool m_iwb4PtConnected = false;
    // Last, so that it goes first: no command arrives while the rest is taken down.
    std::unique_ptr<CopyDataMessageRecvWidget> m_receiver;
};
