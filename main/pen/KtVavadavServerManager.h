#pragma once
// The board program's end of the window-message link with the device server: a hidden window
// titled "Ketlo_IWB_RECEIVER" that receives the server's reports and the document of a second
// start, and the sender of the board program's commands to the server's "Ketlo_SERVER_RECEIVER".
// One per process (instance()), created on first use and never deleted. GUI thread only.
//
// The receiver window opens with the first command, so that before initPentray() neither the
// device server nor a second start can find the board program.

#include "platform/messages/CopyDataMessage.h"
#include "platform/messages/IWBPoint.h"
#include "platform/messages/STPENSTATUSC.h"
#include "platform/messages/WindowHandle.h"

#include <QWidget>

#include <memory>

namespace Platform {
class ICopyDataReceiver;
}

class KtVavadavServerManager : public QWidget
{
    Q_OBJECT

public:
    static KtVavadavServerManager* instance();
    ~KtVavadavServerManager() override;

    // Asks the device server for the pen-tray status (command 1); its answer arrives as a report.
    // Opens the receiver window on its first call.
    void initPentray();
    // Tells the device server that the board program's settings changed (command 6).
    void sprelworkConfigChanged();
    // Ask whether the coordinate-receiver frame (command 11) and the four-point frame (command
    // 12) are connected; the answers arrive as connection reports.
    void sendCmd_IsIWBConnected();
    void sendCmd_IsIWB4PtConnected();
    // The frames' mouse function on and off (commands 9, 10, 14 and 15).
    void sendCmd_IWBEnableMouseFunc();
    void sendCmd_IWBDisableMouseFunc();
    void sendCmd_IWB4PtEnableMouseFunc();
    void sendCmd_IWB4PtDisableMouseFunc();
    // True while the device server's receiver window is open.
    bool isServerReceiverRunning() const;
    // The pen-tray status of the last report of kind 1 or 2; all slots 0 before any.
    STPENSTATUSC lastPenStatus() const;

    // One report of the device server (or of a second start): true when its kind is one of the
    // link's. A record shorter than its kind's is dropped with a warning. Kinds 0, 8, 11, 12 and
    // 13 are signalled at once, the others from an event posted to the link.
    bool handleMessage(const Platform::CopyDataMessage& message);

signals:
    // Declared for the main window; the link never emits it.
    void errorConnectToServer();
    // The manual flag (the status was asked for, kind 1) and the record.
    void penStatusChanged(bool, STPENSTATUSC);
    void usbConnectionChanged(bool);
    // The hotkey id of a frame hotkey.
    void hotkeyReceivedEvent(int);
    // The device server changed the shared settings file.
    void configChanged();
    void IWBConnectionChanged(bool);
    void IWBPointReceived(IWBPoint&);
    void IWB4PtConnectionChanged(bool);
    void IWB4PtPointReceived(IWBPoint&);
    // The document that a second start handed over; empty when it was started without one.
    void openKTFDocument(QString);
    // The board function number of a pen button.
    void TavroMessageNoReceivedEvent(int);

protected:
    bool event(QEvent* event) override;

private:
    KtVavadavServerManager();
    // Opens the receiver window when it is not open yet; returns its handle.
    Platform::WindowHandle ownWindow();
    // Sends one command; the result, 1 when the device server is not there.
    qint64 sendCommand(qint32 command);
    // The same, with the debug line of the commands that report their result.
    void sendLoggedCommand(qint32 command);

    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
    STPENSTATUSC m_penStatus;
};
