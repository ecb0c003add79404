#pragma once
// The device server's hidden window "Ketlo_SERVER_RECEIVER", which takes the board program's
// commands. The window channel hands it each message as a posted event after the sender's call has
// returned, and only messages of this user's programs sent to this title: commands never arrive at
// another window of the server, nor from another user. One object, owned by the controller; it is
// never shown.

#include "platform/messages/CopyDataMessage.h"

#include <QWidget>

#include <memory>

namespace Platform {
class ICopyDataReceiver;
}

class CopyDataMessageRecvWidget : public QWidget
{
    Q_OBJECT

public:
    // Opens the window at once; when the title is taken, or the user has no private runtime folder,
    // the failure is logged and no command arrives.
    explicit CopyDataMessageRecvWidget(QWidget* parent = nullptr);
    ~CopyDataMessageRecvWidget() override;

    bool isOpen() const { return bool(m_receiver); }

signals:
    // One message as it arrived, on the GUI thread.
    void receiveNativeEvent(const Platform::CopyDataMessage& message);

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
};
