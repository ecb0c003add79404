/*
 * Goes through the tty class folder, follows each entry's device link and climbs from there to the
 * USB device that holds the ids; entries without either are left out. The bound driver then
 * decides which form of description a port gets. Listing also has a lasting effect, as it changes
 * the node table that COM names are looked up in.
 */
#include "platform/serial/UsbSerialPorts.h"

#include "platform/serial/SerialPortNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Platform {
namespace {

constexpr char kFtdiDriver[] = "ftdi_sio";
constexpr char kTtyUsbPrefix[] = "ttyUSB";

// A missing attribute gives an empty string, so a device without a serial number is still listed.
// Trimming removes the line end sysfs puts after a value.
QString attribute(const QString& folder, const char* name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.read(256)).trimmed();
}

// The USB device a tty's device folder lies in: the nearest folder above with a vendor id.
QString usbDeviceFolder(QString folder, const QString& root)
{
    // The climb ends at the root's length, so it cannot leave a test's folder.
    const QString top = QDir::cleanPath(root);
    while (folder.length() > top.length()) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor")))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

QString driverName(const QString& folder)
{
    // "driver" is a link to the driver's folder, whose last path part is the name; with no driver
    // bound the path is empty.
    const QString target = QFileInfo(folder + QStringLiteral("/driver")).canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

} // namespace

QList<UsbSerialPort> listUsbSerialPorts(const QString& root)
{
    QList<UsbSerialPort> ports;
    const QDir classDir(root + QStringLiteral("/sys/class/tty"));
    // Names sort as text, so "ttyUSB10" comes before "ttyUSB2".
    const QStringList names = classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString device = QFileInfo(classDir.filePath(name + QStringLiteral("/device"))).canonicalFilePath();
        if (device.isEmpty())
            continue;
        const QString usb = usbDeviceFolder(device, root);
        if (usb.isEmpty())
            continue;
        const QString vendor = attribute(usb, "idVendor").toUpper();
        const QString product = attribute(usb, "idProduct").toUpper();
        const QString serial = attribute(usb, "serial");
        UsbSerialPort port;
        port.node = QDir::cleanPath(root + QStringLiteral("/dev/") + name);
        // The adapter's driver is bound to the port's device, or to the interface above it.
        const bool ftdi = driverName(device) == QLatin1String(kFtdiDriver)
                          || driverName(QFileInfo(device).path()) == QLatin1String(kFtdiDriver);
        if (ftdi && name.startsWith(QLatin1String(kTtyUsbPrefix))) {
            // "ttyUSB0" becomes COM1, matching the rule in SerialPortNames.
            const int com = name.mid(int(qstrlen(kTtyUsbPrefix))).toInt() + 1;
            port.instanceId = QStringLiteral("FTDIBUS\\VID_%1+PID_%2+%3\\0000").arg(vendor, product, serial);
            port.friendlyName = QStringLiteral("USB Serial Port (COM%1)").arg(com);
            // The node includes `root`, so under a test's folder the COM name leads to the node
            // there.
            setSerialNodeForCom(com, port.node);
        } else {
            port.instanceId = QStringLiteral("USB\\VID_%1&PID_%2\\%3").arg(vendor, product, serial);
            port.friendlyName = QStringLiteral("USB Serial Device (%1)").arg(name);
        }
        ports.append(port);
    }
    return ports;
}

} // namespace Platform
