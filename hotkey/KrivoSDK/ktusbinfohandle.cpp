/*
 * Turns the machine's USB serial port listing into vendor, product and COM number entries.
 * ListSerialPorts picks the root folder, ListDevices walks the ports below it, and parseDevice
 * takes each port's two texts apart.
 */
#include "hotkey/KrivoSDK/ktusbinfohandle.h"

#include "hotkey/ServerLog.h"

#include "platform/serial/UsbSerialPorts.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr char kFriendlyPrefix[] = "USB Serial Port (COM";

QMutex s_rootMutex;
QString& rootFolder()
{
    static QString s_root;
    return s_root;
}

} // namespace

KtUsbInfoHandle* KtUsbInfoHandle::instance()
{
    static KtUsbInfoHandle s_instance;
    return &s_instance;
}

void KtUsbInfoHandle::setRoot(const QString& root)
{
    QMutexLocker lock(&s_rootMutex);
    rootFolder() = root;
}

QList<InfoUsb> KtUsbInfoHandle::ListSerialPorts()
{
    QString root;
    {
        // The lock covers only the copy, so setRoot never waits for a slow listing.
        QMutexLocker lock(&s_rootMutex);
        root = rootFolder();
    }
    return ListDevices(root.isEmpty() ? QStringLiteral("/") : root);
}

QList<InfoUsb> KtUsbInfoHandle::ListDevices(const QString& root)
{
    QList<InfoUsb> found;
    for (const Platform::UsbSerialPort& port : Platform::listUsbSerialPorts(root))
        found += parseDevice(port.instanceId, port.friendlyName);
    return found;
}

// The length drops the prefix and one closing character: "USB Serial Port (COM12)" has 23
// characters, the prefix 20, which leaves "12".
int KtUsbInfoHandle::portOfFriendlyName(const QString& friendlyName)
{
    const QString prefix = QLatin1String(kFriendlyPrefix);
    if (!friendlyName.startsWith(prefix))
        return -1;
    // The number between the prefix and the closing parenthesis.
    return friendlyName.mid(prefix.size(), friendlyName.size() - prefix.size() - 1).toInt();
}

QList<InfoUsb> KtUsbInfoHandle::parseDevice(const QString& instanceId, const QString& friendlyName)
{
    QList<InfoUsb> found;
    const int port = portOfFriendlyName(friendlyName);
    QString id = instanceId;
    id.replace(QLatin1Char('\\'), QLatin1Char('&'));
    // An entry needs vendor and product in one part, joined by a plus sign and vendor first:
    // X\VID_0403+PID_6001+A\0000 gives one entry, while VID_0403&PID_6001 is split here and gives
    // none.
    for (const QString& part : id.split(QLatin1Char('&'))) {
        if (!part.contains(QLatin1String("VID_")))
            continue;
        qCDebug(lcServer).noquote() << QStringLiteral("VID\uFF1A\"%1\"").arg(part);
        InfoUsb entry;
        entry.port = port;
        for (const QString& piece : part.split(QLatin1Char('+'))) {
            if (piece.contains(QLatin1String("VID_"))) {
                entry.vendor = piece;
            } else if (piece.contains(QLatin1String("PID_"))) {
                entry.product = piece;
                found.append(entry);
                break;
            }
        }
    }
    return found;
}
