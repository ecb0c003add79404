/*
 * Derives a socket name from the film's path, so that two starts for the same film meet at the
 * same socket. A start first tries handOver, which sends one line with its place; when that
 * returns false it calls listen and becomes the film's player. The listening side reads one line
 * per connection, closes it and passes the place to the stored callback.
 */
#include "FilmInstance.h"

#include "FilmPlayerPlace.h"
#include "MediaPlayerConstants.h"
#include "MediaPlayerLog.h"

#include "platform/UserLocalServer.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// A later start sends one line and goes; a line longer than this is no place.
constexpr int kLineLimit = 64;
constexpr int kAnswerWaitMs = 2000;

// Resolves links and relative parts, so that different spellings give one name; a file that does
// not exist has no canonical path and falls back to the absolute one.
QString canonical(const QString& film)
{
    const QFileInfo file(film);
    const QString path = file.canonicalFilePath();
    return path.isEmpty() ? file.absoluteFilePath() : path;
}

} // namespace

// Sixteen hex digits, 64 bits of the hash, keep the socket name short whatever the length of the
// path.
FilmInstance::FilmInstance(const QString& film, QObject* parent)
    : QObject(parent)
    , m_name(QLatin1String(MediaPlayer::kProgramName) + QLatin1Char('-')
             + QString::fromLatin1(
                   QCryptographicHash::hash(canonical(film).toUtf8(), QCryptographicHash::Sha1).toHex().left(16)))
{
}

FilmInstance::~FilmInstance() = default;

QString FilmInstance::socketPath() const
{
    const Result<QString> path = Platform::userSocketPath(m_name);
    return path ? path.value() : QString();
}

bool FilmInstance::handOver(const QRect& place) const
{
    const QString path = socketPath();
    if (path.isEmpty() || !Platform::someoneListens(path))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return false;
    // An invalid place goes out as an empty line, which still brings the player forward.
    socket.write((place.isValid() ? FilmPlayerPlace::toArgument(place) : QString()).toLatin1() + '\n');
    socket.flush();
    // The flush may have sent everything already; the wait then returns false, and an empty buffer
    // counts as success.
    const bool written = socket.waitForBytesWritten(kAnswerWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return written;
}

bool FilmInstance::listen(std::function<void(const QRect&)> comeForward)
{
    m_comeForward = std::move(comeForward);
    m_server = std::make_unique<QLocalServer>();
    const Status listening = Platform::listenForUser(*m_server, m_name);
    if (!listening) {
        qCInfo(lcMediaPlayer).noquote() << "A second start for this film would open a second player:"
                                        << listening.error();
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Waits for a whole line, but no longer than 64 bytes, so a sender without a
                // newline cannot make the buffer grow.
                if (!socket->canReadLine() && socket->bytesAvailable() < kLineLimit)
                    return;
                const QByteArray line = socket->readLine(kLineLimit).trimmed();
                // Closing leads to disconnected, which deletes the socket.
                socket->disconnectFromServer();
                qCDebug(lcMediaPlayer) << "another start of this film: the player comes forward";
                if (m_comeForward)
                    m_comeForward(FilmPlayerPlace::fromArgument(QString::fromLatin1(line)));
            });
        }
    });
    return true;
}
