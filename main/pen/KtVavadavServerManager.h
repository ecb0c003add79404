#pragma once
// The board program's end of the window-message link with the device server: a hidden window
// titled "Ketlo_IWB_RECEIVER" that receives the server's reports and the document of a second
// start, and the sender of the board program's commands to the server's "Ketlo_SERVER_RECEIVER".
// One per process (instance()), created on first use and never deleted. GUI thread only.
//
// The receiver window opens with the first command, so that before initPentray() neither the
// device server nor a second start can find the board program.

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
    void initPentray();
    // Ask whether the coordinate-receiver frame (command 11) and the four-point frame (command
    // 12) are connected; the answers arrive as connection reports.
    void sendCmd_IsIWBConnected();
    void sendCmd_IsIWB4PtConnected();

signals:
    // The report signals of the device server. Only the hand-over is emitted yet; the others come
    // with the device-server link.
    void usbConnectionChanged(bool);
    void penStatusChanged(bool, STPENSTATUSC);
    void errorConnectToServer();
    // The hotkey id of a frame hotkey.
    void hotkeyReceivedEvent(int);
    void IWBConnectionChanged(bool);
    void IWBPointReceived(IWBPoint&);
    void IWB4PtPointReceived(IWBPoint&);
    void IWB4PtConnectionChanged(bool);
    // The device server changed the shared settings file.
    void configChanged();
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
    void sendCommand(qint32 command);

    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
};
