#include "platform/UserLocalServer.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace Platform {
namespace {

// A live server accepts at once; a leftover socket refuses at once.
constexpr int kProbeMs = 500;

bool someoneAnswers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool answers = probe.waitForConnected(kProbeMs);
    probe.abort();
    return answers;
}

} // namespace

Status listenForUser(QLocalServer& server, const QString& name)
{
    // Qt's user-access listen puts its socket in place by a rename, which would silently take the
    // name from a server that is running: ask first.
    if (someoneAnswers(name))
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
