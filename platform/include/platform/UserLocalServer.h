#pragma once
// Local servers that only this user's programs reach. Qt's user-access option makes the socket
// file the user's alone; unlike a named pipe, a socket file outlives a program that crashed, so a
// leftover that nobody answers on is removed before listening.

#include "platform/Result.h"

class QLocalServer;
class QString;

namespace Platform {

// Listens on `name` (a bare name lands in the temporary folder, as peers that use the bare name
// expect) with user-only access. Fails, saying why, when another server answers under the name
// or the socket cannot be made; the server then does not listen.
Status listenForUser(QLocalServer& server, const QString& name);

// True when a server accepts connections under `name` now; a leftover socket answers nobody.
bool someoneListens(const QString& name);

} // namespace Platform
