#pragma once
// Local servers that only this user's programs reach. Qt's user-access option makes the socket
// file the user's alone; unlike a named pipe, a socket file outlives a program that crashed, so a
// leftover that nobody answers on is removed before listening.

#include "platform/Result.h"

class QLocalServer;
class QString;

namespace Platform {

// The socket `name` in the user's private runtime folder: XDG_RUNTIME_DIR, or the folder of the
// user's own that Qt makes under the temporary folder (Qt checks either for owner and mode 0700).
// Fails when the user has no such folder or the path is too long for a socket.
Result<QString> userSocketPath(const QString& name);

// Listens with user-only access on `name`: a bare name is a socket of that name in the user's
// runtime folder (userSocketPath), where no other user can take the name first; a path is used
// as it is. Fails, saying why, when another server answers under the name or the socket cannot
// be made; the server then does not listen.
Status listenForUser(QLocalServer& server, const QString& name);

// True when a server accepts connections under `name` now; a leftover socket answers nobody.
bool someoneListens(const QString& name);

} // namespace Platform
