#pragma once
// The drives the teacher browses: the system drive "/" and every mounted volume of a block device
// (a second disk, a USB stick), read from the kernel's mount table, and whether a volume sits on
// the USB bus (the device manager's "ID_BUS" of its block device). One process-wide listing,
// which tests replace with FakeDrives.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Platform {

// One line of a mount table in the form of /proc/self/mountinfo.
struct MountEntry
{
    unsigned major = 0;    // the device number of the mounted file system
    unsigned minor = 0;
    QString root;          // the folder of that file system that is mounted ("/" for all of it)
    QString mountPoint;
    QString fileSystem;    // "ext4", "vfat", "tmpfs" ...
    QString source;        // "/dev/sdb1", "tmpfs" ...
};

// The entries of a mount table; lines that are not in its form are left out. Mount points keep
// their blanks and other characters (the table writes them as "\040" ...).
QList<MountEntry> parseMountInfo(const QByteArray& table);
// A volume the teacher would call a drive: a whole file system of a block device ("/dev/..."),
// not the start-up partitions under "/boot" nor a folder or file bound elsewhere.
bool isDriveMount(const MountEntry& entry);
// "/" first, then the mount points of the drive mounts in table order, each once.
QStringList driveMountPoints(const QList<MountEntry>& entries);

// The mount table of this process.
inline constexpr char kMountTable[] = "/proc/self/mountinfo";

class IDrives
{
public:
    virtual ~IDrives() = default;

    // "/" first, then the mount points of the mounted volumes.
    virtual QStringList list() = 0;
    // Whether the volume mounted at mountPoint is on the USB bus; false when that cannot be told
    // ("/" of a virtual machine, a point that nothing is mounted at).
    virtual bool isUsb(const QString& mountPoint) = 0;
};

// The listing of this process: the mount table's unless a test has set another.
IDrives& drives();
// Replaces the listing (not owned); null restores the mount table's.
void setDrives(IDrives* drives);

} // namespace Platform
