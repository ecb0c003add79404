#include "LinuxCopyDataReceiver.h"

#include "CopyDataFrame.h"
#include "MessagesLog.h"
#include "WindowSocket.h"
#include "platform/FrameConnection.h"
#include "platform/KtCheck.h"
#include "platform/OrderlyEnd.h"
#include "platform/UserLocalServer.h"
#include "platform/messages/CopyDataEvent.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSemaphore>
#include <QThread>

#include <optional>

namespace Platform {
namespace {

// The result a receiver answers with. No sender reads it; a window procedure that handles
// WM_COPYDATA without setting a result leaves 0.
constexpr qint64 kAnswer = 0;

// Answers each complete frame of a sender's connection, once its record is on its way to the owner.
void takeFrame(QLocalSocket* socket, QObject* owner, QByteArray frame)
{
    CopyDataFrame::Taken taken = CopyDataFrame::take(frame);
    KT_CHECK(taken.state == CopyDataFrame::Taken::Complete, return);
    // The record is ours now; the sender may go on as soon as it reads the answer.
    QCoreApplication::postEvent(owner, new CopyDataEvent(std::move(taken.message)));
    socket->write(CopyDataFrame::encodeAnswer(kAnswer));
    socket->flush();
}

} // namespace

// Runs the receiver's server: it listens, accepts and answers on this thread only.
class CopyDataServerThread : public QThread
{
public:
    CopyDataServerThread(QString name, QString title, QObject* owner, const FrameLimits& limits)
        : m_name(std::move(name)), m_title(std::move(title)), m_owner(owner), m_limits(limits)
    {
        setObjectName(QStringLiteral("window ") + m_title);
    }

    ~CopyDataServerThread() override
    {
        quit();
        wait();
    }

    // Starts the thread and waits until its server listens or has failed to.
    Status startListening()
    {
        start();
        m_ready.acquire();
        if (m_error.isEmpty())
            return Status::ok();
        wait();
        return Status::fail(m_error);
    }

protected:
    void run() override
    {
        {
            // Before the server: its connections give their bytes back when it closes them.
            HeldFrameBytes held(m_limits);
            QLocalServer server;
            server.setSocketOptions(QLocalServer::UserAccessOption);
            if (!server.listen(m_name)) {
                m_error = QStringLiteral("Could not open the window '%1': %2").arg(m_title, server.errorString());
                m_ready.release();
                return;
            }
            // A window its program keeps to the end is closed by no one.
            removeAtExit(m_name);
            QObject::connect(&server, &QLocalServer::newConnection, &server, [&] {
                const QString what = QStringLiteral("Window '%1'").arg(m_title);
                while (QLocalSocket* socket = server.nextPendingConnection())
                    new FrameConnection(socket, held, &CopyDataFrame::measure,
                                        [socket, this](const QByteArray& frame) { takeFrame(socket, m_owner, frame); },
                                        what);
            });
            m_ready.release();
            exec();
            // The server closes here, on its own thread, and removes its socket.
        }
        forgetAtExit(m_name);
    }

private:
    const QString m_name;
    const QString m_title;
    QObject* const m_owner;
    const FrameLimits m_limits;
    QString m_error;  // written before m_ready is released, read after it is acquired
    QSemaphore m_ready;
};

LinuxCopyDataReceiver::LinuxCopyDataReceiver(QString title, WindowHandle handle)
    : m_title(std::move(title)), m_handle(handle)
{
}

LinuxCopyDataReceiver::~LinuxCopyDataReceiver() = default;

FrameLimits LinuxCopyDataReceiver::defaultLimits()
{
    FrameLimits limits;
    limits.maxHeldBytes = CopyDataFrame::kMaxHeldBytes;
    return limits;
}

Result<std::unique_ptr<ICopyDataReceiver>> LinuxCopyDataReceiver::open(const QString& title, QObject* owner,
                                                                       const FrameLimits& limits)
{
    using Opened = Result<std::unique_ptr<ICopyDataReceiver>>;
    KT_CHECK(owner, return Opened::fail(QStringLiteral("A window needs an owner for its messages.")));

    const WindowHandle handle = windowHandleForTitle(title);
    const Result<QString> name = windowSocketName(handle);
    if (!name)
        return Opened::fail(name.error());

    // Two programs opening the same title at once must not both see it free.
    QLockFile opening(name.value() + QStringLiteral(".lock"));
    opening.lock();
    if (someoneListens(name.value()))
        return Opened::fail(QStringLiteral("Another program already has a window titled '%1'; "
                                           "this one receives no messages under it.").arg(title));
    // Nobody listens: whatever is left there belongs to a program that ended without closing it.
    QLocalServer::removeServer(name.value());

    std::unique_ptr<LinuxCopyDataReceiver> receiver(new LinuxCopyDataReceiver(title, handle));
    receiver->m_thread = std::make_unique<CopyDataServerThread>(name.value(), title, owner, limits);
    const Status listening = receiver->m_thread->startListening();
    if (!listening)
        return Opened::fail(listening.error());
    qCDebug(lcMessages) << "opened window" << title << "handle" << handle;
    return Opened::ok(std::move(receiver));
}

} // namespace Platform
