#include "platform/UserLocalServer.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace Platform {
namespace {
// A live server accepts at once and a leftover socket refuses at once; only a hung server waits.
constexpr int kProbeMs = 1000;
} // namespace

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
    // Qt's user-access listen puts its socket in place by a rename, which would silently take the
    // name from a server that is running: ask first.
    if (someoneListens(name))
        return Status::fail(QStringLiteral("Could not open the local server '%1': another program listens "
                                           "under that name.").arg(name));
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (server.listen(name))
        return Status::ok();
    if (server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        if (server.listen(name))
            return Status::ok();
    }
    return Status::fail(QStringLiteral("Could not open the local server '%1': %2").arg(name, server.errorString()));
}

} // namespace Platform
