/*
 * Carries one message through the Qt event queue, under an event type that is registered on first
 * use.
 */
#include "platform/messages/CopyDataEvent.h"

namespace Platform {

CopyDataEvent::CopyDataEvent(CopyDataMessage message)
    : QEvent(eventType()), m_message(std::move(message))
{
}

QEvent::Type CopyDataEvent::eventType()
{
    static const QEvent::Type s_type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return s_type;
}

} // namespace Platform
