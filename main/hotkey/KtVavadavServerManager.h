#pragma once
// The board program's end of the window-message link with the device server: a hidden window
// titled "Ketlo_IWB_RECEIVER" that receives the server's reports and the document of a second
// start, and the sender of the board program's commands to the server's "Ketlo_SERVER_RECEIVER".
// One per process (instance()), created on first use and never deleted. GUI thread only.
//
// The receiver window opens with the first command, so that before initPentray() neither the
// device server nor a second start can find the board program.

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

signals:
    // The document that a second start handed over; empty when it was started without one.
    void openKTFDocument(QString);

protected:
    bool event(QEvent* event) override;

private:
    KtVavadavServerManager();
    // Opens the receiver window when it is not open yet; returns its handle.
    Platform::WindowHandle ownWindow();
    void sendCommand(qint32 command);

    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
};
