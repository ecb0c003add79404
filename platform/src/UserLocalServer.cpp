#include "platform/UserLocalServer.h"

#include "platform/OrderlyEnd.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Platform {
namespace {
// A live server accepts at once and a leftover socket refuses at once; only a hung server waits.
constexpr int kProbeMs = 1000;
// A socket's path must fit sockaddr_un.sun_path (108 bytes with its terminator).
constexpr int kMaxSocketPath = 107;
} // namespace

Result<QString> userSocketPath(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return Result<QString>::fail(QStringLiteral(
            "This user has no private runtime folder (XDG_RUNTIME_DIR is missing or open to others), so the "
            "local socket '%1' cannot be opened.").arg(name));
    const QString path = folder + QLatin1Char('/') + name;
    if (QFile::encodeName(path).size() > kMaxSocketPath)
        return Result<QString>::fail(
            QStringLiteral("The runtime folder '%1' is too long a path for the local socket '%2'.").arg(folder, name));
    return Result<QString>::ok(path);
}

bool someoneListens(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool listens = probe.waitForConnected(kProbeMs);
    probe.abort();
    return listens;
}

Status listenForUser(QLocalServer& server, const QString& name)
{
    QString path = name;
    if (!name.contains(QLatin1Char('/'))) {
        const Result<QString> inRuntime = userSocketPath(name);
        if (!inRuntime)
            return Status::fail(inRuntime.error());
        path = inRuntime.value();
    }
    // Qt's user-access listen puts its socket in place by a rename, which would silently take the
    // name from a server that is running: ask first.
    if (someoneListens(path))
        return Status::fail(QStringLiteral("Could not open the local server '%1': another program listens "
                                           "under that name.").arg(path));
    server.setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server.listen(path);
    if (!listening && server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(path);
        listening = server.listen(path);
    }
    if (!listening)
        return Status::fail(QStringLiteral("Could not open the local server '%1': %2").arg(path, server.errorString()));
    // The server removes its socket when it goes; one that lives to the end leaves it to the exit.
    const QString socket = server.fullServerName();
    removeAtExit(socket);
    QObject::connect(&server, &QObject::destroyed, [socket] { forgetAtExit(socket); });
    return Status::ok();
}

} // namespace Platform
