/*
 * Names a window's socket by its handle in hexadecimal: 255 ends in "ketlo-window-ff".
 */
#include "WindowSocket.h"

#include "platform/UserLocalServer.h"

namespace Platform {

Result<QString> windowSocketName(WindowHandle window)
{
    return userSocketPath(QStringLiteral("ketlo-window-") + QString::number(window, 16));
}

} // namespace Platform
