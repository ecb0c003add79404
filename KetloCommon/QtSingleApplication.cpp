#include "QtSingleApplication.h"

#include "platform/FrameConnection.h"
#include "platform/OrderlyEnd.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

namespace {

Q_LOGGING_CATEGORY(lcSingleInstance, "kt.common.singleinstance", QtInfoMsg)

// A message travels as its UTF-8 length (uint32, little-endian) and its UTF-8 bytes; the running
// instance answers with one byte once it has taken it.
constexpr int kLengthSize = 4;
constexpr int kMaxMessageBytes = 1024 * 1024;
// What the connections of later starts may hold together of messages not yet complete.
constexpr qint64 kMaxHeldBytes = 4 * (kLengthSize + qint64(kMaxMessageBytes));
constexpr char kTaken = '\1';
// How long a later start pauses between attempts while the running instance is not yet listening.
constexpr int kRetryMs = 20;

} // namespace

class QtSingleApplication::Private
{
public:
    explicit Private(QtSingleApplication* q) : q(q) { limits.maxHeldBytes = kMaxHeldBytes; }
    // The lock and the socket go with their objects, just after this.
    ~Private()
    {
        if (!held)
            return;
        Platform::forgetAtExit(serverName);
        Platform::forgetAtExit(serverName + QStringLiteral(".lock"));
    }

    void start(const QString& appId)
    {
        id = appId;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty()) {
            qCWarning(lcSingleInstance) << "This user has no private runtime folder; the program runs without "
                                           "looking for a running instance.";
            return;
        }
        const QByteArray key = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
        serverName = folder + QStringLiteral("/ketlo-instance-") + QString::fromLatin1(key);
        lock = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
        // Held for the program's life: stale only once its process has gone, never by age.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                otherRunning = true;
            else
                qCWarning(lcSingleInstance) << "Could not create the instance lock" << serverName + ".lock"
                                            << "- this instance runs as if it were the only one.";
            return;
        }
        // The lock is ours, so a socket left there belongs to an instance that crashed.
        QLocalServer::removeServer(serverName);
        // An end by exit() leaves this object standing: the exit removes them.
        Platform::removeAtExit(serverName + QStringLiteral(".lock"));
        Platform::removeAtExit(serverName);
        held = std::make_unique<Platform::HeldFrameBytes>(limits);
        server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(serverName)) {
            qCWarning(lcSingleInstance) << "Later starts cannot hand over their messages:" << server->errorString();
            return;
        }
        QObject::connect(server.get(), &QLocalServer::newConnection, q, [this] { accept(); });
    }

    void accept()
    {
        while (QLocalSocket* socket = server->nextPendingConnection())
            new Platform::FrameConnection(socket, *held, &measure,
                                          [this, socket](const QByteArray& frame) { take(socket, frame); },
                                          QStringLiteral("The single-instance server"));
    }

    static Platform::FrameSize measure(const QByteArray& buffer)
    {
        if (buffer.size() < kLengthSize)
            return Platform::FrameSize::needMore();
        const quint32 size = qFromLittleEndian<quint32>(buffer.constData());
        if (size > quint32(kMaxMessageBytes))
            return Platform::FrameSize::bad(QStringLiteral("a message of %1 bytes from a later start is larger "
                                                           "than %2").arg(size).arg(kMaxMessageBytes));
        return Platform::FrameSize::known(kLengthSize + qint64(size));
    }

    void take(QLocalSocket* socket, const QByteArray& frame)
    {
        const QString message = QString::fromUtf8(frame.constData() + kLengthSize, frame.size() - kLengthSize);
        // Answer first: the sender waits only until the message is taken, not until it is handled.
        socket->write(&kTaken, 1);
        socket->flush();
        emit q->messageReceived(message);
    }

    QtSingleApplication* const q;
    QString id;
    QString serverName;
    bool otherRunning = false;
    Platform::FrameLimits limits;
    // Declared in this order so that the socket closes before the lock is released, and the
    // connections give their bytes back before the count goes.
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<Platform::HeldFrameBytes> held;
    std::unique_ptr<QLocalServer> server;
};

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool GUIenabled)
    : QApplication(argc, argv), d(std::make_unique<Private>(this))
{
    Q_UNUSED(GUIenabled)
    Platform::endOnTerminationSignals();
    d->start(applicationFilePath());
}

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), d(std::make_unique<Private>(this))
{
    Platform::endOnTerminationSignals();
    d->start(id);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning()
{
    return d->otherRunning;
}

QString QtSingleApplication::id() const
{
    return d->id;
}

void QtSingleApplication::setHandOverTimeouts(int messageMs, int idleMs)
{
    d->limits.frameTimeoutMs = messageMs;
    d->limits.idleTimeoutMs = idleMs;
    if (d->held)
        d->held->setLimits(d->limits);
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    if (!d->otherRunning)
        return false;
    const QByteArray text = message.toUtf8();
    if (text.size() > kMaxMessageBytes) {
        qCWarning(lcSingleInstance) << "A message of" << text.size() << "bytes is too large to hand over.";
        return false;
    }
    // remainingTime() is 0 once the deadline has passed and -1 for no time-out.
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The running instance takes its lock a moment before it listens.
    for (;;) {
        socket.connectToServer(d->serverName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
    QByteArray frame(kLengthSize, '\0');
    qToLittleEndian<quint32>(quint32(text.size()), frame.data());
    socket.write(frame + text);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    return socket.read(1) == QByteArray(1, kTaken);
}
