/*
 * Sends one command to the window with a given title and folds a failed send into the answer 1.
 * The two connection questions go through sendAnnounced(), which looks for the window before it
 * logs and then uses send() like a direct caller.
 */
#include "pen/SendMessageHelper.h"

#include "pen/InkLog.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDebug>

using namespace Platform;

namespace {

// The result of a send that found no receiver: the server's own answer never is 1.
constexpr qint64 kNoReceiver = 1;

} // namespace

SendMessageHelper::SendMessageHelper(WindowHandle sender)
    : m_sender(sender)
{
}

qint64 SendMessageHelper::send(const QString& receiverTitle, qint32 command) const
{
    const Result<qint64> sent = copyDataChannel().sendMessage(receiverTitle, BoardLink::commandMessage(m_sender, command));
    return sent ? sent.value() : kNoReceiver;
}

qint64 SendMessageHelper::sendCmd_IsIWBConnected(const QString& receiverTitle) const
{
    return sendAnnounced(receiverTitle, BoardLink::kCmdIsIWBConnected, "Sending sendCmd_IsIWBConnected");
}

qint64 SendMessageHelper::sendCmd_IsIWB4PtConnected(const QString& receiverTitle) const
{
    return sendAnnounced(receiverTitle, BoardLink::kCmdIsIWB4PtConnected, "Sending sendCmd_IsIWB4PtConnected");
}

qint64 SendMessageHelper::sendAnnounced(const QString& receiverTitle, qint32 command, const char* announcement) const
{
    // Looking first keeps the announcement out of the log when nobody is there to ask. The window
    // can still vanish before send(), which then returns kNoReceiver by itself.
    if (!copyDataChannel().findWindow(receiverTitle))
        return kNoReceiver;
    qCDebug(lcInk) << announcement;
    return send(receiverTitle, command);
}
