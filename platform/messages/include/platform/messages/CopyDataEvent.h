#pragma once
// Hands a received message to the owner of the receiver window, on the owner's thread. The receiver
// posts it after it has copied the record and answered the sender, so the owner always handles a
// message after the sender's call has returned, never inside it.

#include "platform/messages/CopyDataMessage.h"

#include <QEvent>

namespace Platform {

class CopyDataEvent : public QEvent
{
public:
    explicit CopyDataEvent(CopyDataMessage message);

    // Registered once per process, above QEvent::User (1000), so that it meets none of the private
    // event numbers (1001 ...) that owners post to themselves.
    static QEvent::Type eventType();

    const CopyDataMessage& message() const { return m_message; }

private:
    CopyDataMessage m_message;
};

} // namespace Platform
