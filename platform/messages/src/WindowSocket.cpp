#include "WindowSocket.h"

#include <QFile>
#include <QStandardPaths>

namespace Platform {
namespace {
// A socket's path must fit sockaddr_un.sun_path (108 bytes with its terminator).
constexpr int kMaxSocketPath = 107;
}

Result<QString> windowSocketName(WindowHandle window)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return Result<QString>::fail(QStringLiteral(
            "This user has no private runtime folder (XDG_RUNTIME_DIR is missing or open to others), "
            "so no window messages can be exchanged."));
    const QString name = folder + QStringLiteral("/ketlo-window-") + QString::number(window, 16);
    if (QFile::encodeName(name).size() > kMaxSocketPath)
        return Result<QString>::fail(
            QStringLiteral("The runtime folder '%1' is too long a path for a window's socket.").arg(folder));
    return Result<QString>::ok(name);
}

} // namespace Platform
