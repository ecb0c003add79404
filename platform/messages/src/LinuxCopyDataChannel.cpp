/*
 * Finds, opens and messages windows that are local sockets on this machine. Sending by title and
 * sending by handle both end in send, which connects, writes one frame and blocks until the answer
 * is there, all under one deadline. A look-up is the same connection without a frame. The channel
 * in use is shared by the whole process and can be replaced.
 */
#include "platform/messages/ICopyDataChannel.h"

#include "CopyDataFrame.h"
#include "LinuxCopyDataReceiver.h"
#include "MessagesLog.h"
#include "WindowSocket.h"
#include "platform/ProcessWide.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

Q_LOGGING_CATEGORY(lcMessages, "kt.platform.messages", QtInfoMsg)

namespace Platform {
namespace {

// How long a look-up waits for a window's socket to take the connection.
constexpr int kFindTimeoutMs = 1000;

// Milliseconds left for a wait: 0 once expired, -1 (no limit) for a deadline that never expires.
int remaining(const QDeadlineTimer& deadline)
{
    return int(deadline.remainingTime());
}

// Connects to the window's socket; `what` names the window in messages ("titled 'X'").
Status connectTo(QLocalSocket& socket, WindowHandle window, const QString& what, const QDeadlineTimer& deadline)
{
    const Result<QString> name = windowSocketName(window);
    if (!name)
        return Status::fail(name.error());
    socket.connectToServer(name.value());
    if (socket.waitForConnected(remaining(deadline)))
        return Status::ok();
    // These two errors mean that nobody listens under the name, so the window is not open. Other
    // errors, a time-out among them, leave that question open and are reported with the socket's
    // own text.
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
    case QLocalSocket::ConnectionRefusedError:
        return Status::fail(QStringLiteral("No window %1 is open; nothing was sent.").arg(what));
    default:
        return Status::fail(QStringLiteral("Could not reach the window %1: %2; nothing was sent.")
                                .arg(what, socket.errorString()));
    }
}

Result<qint64> send(WindowHandle window, const QString& what, const CopyDataMessage& message, int timeoutMs)
{
    if (message.data.size() > kMaxCopyDataBytes)
        return Result<qint64>::fail(QStringLiteral("A record of %1 bytes is too large for the window %2; "
                                                   "nothing was sent.").arg(message.data.size()).arg(what));
    // One deadline covers connecting, writing and reading: if connecting takes 300 of 1000 ms, 700
    // are left for the other two together. A timeoutMs of -1 never expires.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    const Status connected = connectTo(socket, window, what, deadline);
    if (!connected)
        return Result<qint64>::fail(connected.error());

    // Only this thread waits; the receivers of this process answer on their own threads meanwhile.
    const auto unanswered = [&] {
        // Tells the two outcomes of a failed wait apart. Once a connected socket has run out of
        // time, part or all of the frame may already be with the receiver, so that text cannot
        // promise that nothing was sent.
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            return Result<qint64>::fail(QStringLiteral("The window %1 closed the connection without taking "
                                                       "the message.").arg(what));
        return Result<qint64>::fail(QStringLiteral("The window %1 did not answer within %2 ms; the message "
                                                   "may still arrive later.").arg(what).arg(timeoutMs));
    };
    socket.write(CopyDataFrame::encode(message));
    // write only queues the bytes, and no event loop runs here to send them, so the waits do it.
    // One wait may move just part of a large frame.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(remaining(deadline)))
            return unanswered();
    QByteArray answer;
    while (answer.size() < CopyDataFrame::kAnswerSize) {
        // Bytes already buffered are read before any wait, since waitForReadyRead waits for new
        // data and could use up the deadline with the answer at hand. The answer may come in
        // pieces: after 5 of its 12 bytes the next read asks for 7.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remaining(deadline)))
            return unanswered();
        answer += socket.read(CopyDataFrame::kAnswerSize - answer.size());
    }
    const Result<qint64> result = CopyDataFrame::decodeAnswer(answer);
    if (!result)
        return Result<qint64>::fail(QStringLiteral("The window %1 answered wrongly: %2.").arg(what, result.error()));
    return result;
}

QString titled(const QString& title)
{
    return QStringLiteral("titled '%1'").arg(title);
}

class LinuxCopyDataChannel : public ICopyDataChannel
{
public:
    Result<std::unique_ptr<ICopyDataReceiver>> createReceiver(const QString& title, QObject* owner) override
    {
        return LinuxCopyDataReceiver::open(title, owner);
    }

    Result<WindowHandle> findWindow(const QString& title) override
    {
        // The handle alone does not tell whether the window is open; the connection that follows
        // does.
        const WindowHandle window = windowHandleForTitle(title);
        QLocalSocket socket;
        const Status connected = connectTo(socket, window, titled(title), QDeadlineTimer(kFindTimeoutMs));
        if (!connected)
            return Result<WindowHandle>::fail(connected.error());
        // No frame was written, so the look-up puts no message in the owner's queue.
        socket.abort();
        return Result<WindowHandle>::ok(window);
    }

    Result<qint64> sendMessage(const QString& title, const CopyDataMessage& message, int timeoutMs) override
    {
        return send(windowHandleForTitle(title), titled(title), message, timeoutMs);
    }

    Result<qint64> sendMessageToHandle(WindowHandle window, const CopyDataMessage& message, int timeoutMs) override
    {
        return send(window, QStringLiteral("with handle %1").arg(window), message, timeoutMs);
    }
};

using Channel = ProcessWide<ICopyDataChannel, LinuxCopyDataChannel>;

} // namespace

ICopyDataChannel& copyDataChannel()
{
    return Channel::get();
}

void setCopyDataChannel(ICopyDataChannel* channel)
{
    Channel::replace(channel);
}

} // namespace Platform
