/*
 * Finds the mounted drives and tells which of them are on USB. parseMountInfo() turns the text of
 * the mount table into entries, isDriveMount() picks those that count as drives, and
 * driveMountPoints() lists their mount points. MountTableDrives reads the table anew for each call
 * and keeps nothing in between; for the bus it looks up the entry's device number in udev. The
 * parsing functions take their input as arguments and can be used without the system's table.
 */
#include "platform/Drives.h"

#include "platform/DeviceMonitor.h"
#include "platform/ProcessWide.h"

#include "UdevProperties.h"

#include <QFile>

#include <libudev.h>
#include <sys/sysmacros.h>

namespace Platform {
namespace {

// The mount table writes a blank, a tab, a line break and a backslash of a path as "\040",
// "\011", "\012" and "\134".
QString unescapedMountPath(const QByteArray& field)
{
    QByteArray path;
    path.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // An escape needs three more characters: "My\040Disk" becomes "My Disk". Octal values
        // above 255, such as "\777", do not fit a byte and stay as written.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray octal = field.mid(i + 1, 3);
            bool ok = false;
            const int code = octal.toInt(&ok, 8);
            if (ok && code < 256) {
                path.append(char(code));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        path.append(field.at(i));
    }
    // Decoded only when all bytes are together, since a UTF-8 character can span several of them.
    return QString::fromUtf8(path);
}

// The added slash keeps whole folder names apart: "/boot/efi" is under "/boot", "/bootstrap" is
// not.
bool isUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Empty if the table cannot be opened; list() then still gives "/" and isUsb() gives false.
QByteArray readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The drives of this process's mount table; the bus asked of the device manager each time, since
// a volume comes and goes with its device.
class MountTableDrives : public IDrives
{
public:
    QStringList list() override { return driveMountPoints(parseMountInfo(readTable(QLatin1String(kMountTable)))); }

    bool isUsb(const QString& mountPoint) override
    {
        for (const MountEntry& entry : parseMountInfo(readTable(QLatin1String(kMountTable)))) {
            // The first drive entry with this mount point decides; a path that is no drive's mount
            // point gives false.
            if (entry.mountPoint == mountPoint && isDriveMount(entry))
                return blockDeviceIsUsb(entry.major, entry.minor);
        }
        return false;
    }

private:
    static bool blockDeviceIsUsb(unsigned major, unsigned minor)
    {
        udev* context = udev_new();
        if (!context)
            return false;
        QMap<QString, QString> properties;
        // 'b' asks for a block device, since character devices have numbers of their own. If udev
        // knows none, the properties stay empty and the answer is false.
        if (udev_device* device = udev_device_new_from_devnum(context, 'b', makedev(major, minor))) {
            properties = udevProperties(device);
            udev_device_unref(device);
        }
        udev_unref(context);
        return isOnUsbBus(properties);
    }
};

using Drives = ProcessWide<IDrives, MountTableDrives>;

} // namespace

QList<MountEntry> parseMountInfo(const QByteArray& table)
{
    QList<MountEntry> entries;
    for (const QByteArray& line : table.split('\n')) {
        // "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3 /dev/root rw": the optional
        // fields before "-" vary in number.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // In the line above "-" has index 7, and without "master:1" it would be 6, the lowest
        // possible after six fixed fields. The test also drops lines without "-" (index -1), blank
        // lines and those that end before the source.
        const int separator = fields.indexOf("-");
        if (separator < 6 || separator + 2 >= fields.size())
            continue;
        const QList<QByteArray> device = fields.at(2).split(':');
        bool majorOk = false;
        bool minorOk = false;
        MountEntry entry;
        if (device.size() == 2) {
            entry.major = device.at(0).toUInt(&majorOk);
            entry.minor = device.at(1).toUInt(&minorOk);
        }
        if (!majorOk || !minorOk)
            continue;
        // Unescaped only after the line was split, so a blank inside a path cannot be taken for a
        // field border.
        entry.root = unescapedMountPath(fields.at(3));
        entry.mountPoint = unescapedMountPath(fields.at(4));
        entry.fileSystem = QString::fromUtf8(fields.at(separator + 1));
        entry.source = unescapedMountPath(fields.at(separator + 2));
        entries.append(entry);
    }
    return entries;
}

// A source outside "/dev/" rules out file systems such as proc and tmpfs. The root must be "/", so
// a mount that shows only a folder of a file system, like "/mnt1" in the example above, does not
// count.
bool isDriveMount(const MountEntry& entry)
{
    return entry.source.startsWith(QLatin1String("/dev/")) && entry.root == QLatin1String("/")
           && !isUnder(entry.mountPoint, QStringLiteral("/boot"));
}

QStringList driveMountPoints(const QList<MountEntry>& entries)
{
    // "/" is listed first even if the table has no drive entry for it; a mount point that occurs
    // twice is listed once.
    QStringList points{QStringLiteral("/")};
    for (const MountEntry& entry : entries) {
        if (isDriveMount(entry) && !points.contains(entry.mountPoint))
            points.append(entry.mountPoint);
    }
    return points;
}

IDrives& drives()
{
    return Drives::get();
}

void setDrives(IDrives* replacement)
{
    Drives::replace(replacement);
}

} // namespace Platform
