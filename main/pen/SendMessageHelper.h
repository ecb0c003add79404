#pragma once
// One command of the board program to a receiver window found by title: WM_COPYDATA with the
// sender's window as wParam, dwData 12 and the int32 command. A value: made for one send.

#include "platform/messages/WindowHandle.h"

#include <QString>

class SendMessageHelper
{
public:
    explicit SendMessageHelper(Platform::WindowHandle sender);

    // The receiver's result, or 1 when no window has that title (nothing was sent then).
    qint64 send(const QString& receiverTitle, qint32 command) const;
    // The connection questions (commands 11 and 12), each announced in the log once a receiver is
    // there to be asked.
    qint64 sendCmd_IsIWBConnected(const QString& receiverTitle) const;
    qint64 sendCmd_IsIWB4PtConnected(const QString& receiverTitle) const;

private:
    qint64 sendAnnounced(const QString& receiverTitle, qint32 command, const char* announcement) const;

    Platform::WindowHandle m_sender;
};
