/*
 * Reports cameras and drive volumes that appear or vanish. Cameras come from an IDeviceMonitor
 * watch on "video4linux"; volumes are found by comparing the drive mounts in the mount table with
 * the list kept from the last look, whenever the table signals a change. Either half works without
 * the other: if one cannot be set up, a warning is logged and the other goes on. deviceWatcher()
 * creates the process's watcher on first use, on the thread whose event loop is to serve its
 * notifiers.
 */
#include "platform/DeviceWatcher.h"

#include "platform/DeviceMonitor.h"
#include "platform/Drives.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QPair>
#include <QSocketNotifier>

#include <atomic>

Q_LOGGING_CATEGORY(lcDeviceWatcher, "kt.platform.devices", QtInfoMsg)

namespace Platform {
namespace {

using Mount = QPair<QString, QString>;  // source, mount point

// The mounts that count as drives; a table that cannot be opened gives an empty list.
QList<Mount> driveMounts(const QString& table)
{
    QFile file(table);
    QList<Mount> mounts;
    if (!file.open(QIODevice::ReadOnly))
        return mounts;
    for (const MountEntry& entry : parseMountInfo(file.readAll())) {
        if (isDriveMount(entry))
            mounts.append({entry.source, entry.mountPoint});
    }
    return mounts;
}

class SystemDeviceWatcher : public DeviceWatcher
{
public:
    // `monitor` is used only during construction, while the watch it returns is kept in m_cameras.
    SystemDeviceWatcher(IDeviceMonitor& monitor, const QString& mountTable) : m_mountTable(mountTable)
    {
        QString error;
        m_cameras = monitor.watch({QStringLiteral("video4linux")}, &error);
        if (m_cameras) {
            connect(m_cameras.get(), &DeviceWatch::changed, this,
                    [this](const DeviceEvent& event) { emit cameraChanged(event.added, cameraEventName(event)); });
        } else {
            qCWarning(lcDeviceWatcher).noquote() << "No camera notifications:" << error;
        }
        watchMountTable();
    }

private:
    void watchMountTable()
    {
        // Taken before watching starts as the basis for the first comparison, so drives already
        // mounted are not announced as new.
        m_mounts = driveMounts(m_mountTable);
        // The kernel marks every change of the mount table as an exceptional condition on each
        // open copy of it; an ordinary file (a test's) never shows one and is watched as a file.
        m_table.setFileName(m_mountTable);
        // This copy stays open only to give the notifier its descriptor; compareMounts() opens and
        // reads the table anew each time.
        if (m_table.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            m_tableChanged = std::make_unique<QSocketNotifier>(m_table.handle(), QSocketNotifier::Exception);
            connect(m_tableChanged.get(), &QSocketNotifier::activated, this, [this] { compareMounts(); });
        } else {
            qCWarning(lcDeviceWatcher).noquote() << "No volume notifications: cannot open" << m_mountTable;
            return;
        }
        // The canonical path is tested, since "/proc/self" is a link that resolves to the
        // process's own folder, which still begins with "/proc/".
        if (!QFileInfo(m_mountTable).canonicalFilePath().startsWith(QLatin1String("/proc/"))) {
            m_fileWatch = std::make_unique<QFileSystemWatcher>();
            m_fileWatch->addPath(m_mountTable);
            // The folder is watched as well, because a new file renamed over the table shows up as
            // a change there.
            m_fileWatch->addPath(QFileInfo(m_mountTable).absolutePath());
            const auto changed = [this] {
                // A file replaced by a rename is a new file: the watch goes to it.
                m_fileWatch->removePath(m_mountTable);
                m_fileWatch->addPath(m_mountTable);
                compareMounts();
            };
            // One change can raise both signals. The second comparison then finds equal lists and
            // emits nothing.
            connect(m_fileWatch.get(), &QFileSystemWatcher::fileChanged, this, changed);
            connect(m_fileWatch.get(), &QFileSystemWatcher::directoryChanged, this, changed);
        }
    }

    void compareMounts()
    {
        const QList<Mount> now = driveMounts(m_mountTable);
        const QList<Mount> before = m_mounts;
        // Stored before anything is emitted, so a slot that leads back here compares with the new
        // state and does not repeat the same announcements.
        m_mounts = now;
        // Removals go first. If another device is now mounted at the same point, listeners get
        // false and then true for that path; the other way round they would end up believing it
        // gone.
        for (const Mount& mount : before) {
            if (!now.contains(mount))
                emit volumeChanged(false, mount.second);
        }
        for (const Mount& mount : now) {
            if (!before.contains(mount))
                emit volumeChanged(true, mount.second);
        }
    }

    std::unique_ptr<DeviceWatch> m_cameras;
    QString m_mountTable;
    QFile m_table;
    // Declared after m_table and so destroyed before it, which ends the notifier while its
    // descriptor is still open.
    std::unique_ptr<QSocketNotifier> m_tableChanged;
    std::unique_ptr<QFileSystemWatcher> m_fileWatch;
    QList<Mount> m_mounts;
};

std::atomic<DeviceWatcher*> s_watcher{nullptr};

} // namespace

DeviceWatcher& deviceWatcher()
{
    // Checked first, so the system's watcher is not created while a replacement is set.
    if (DeviceWatcher* replacement = s_watcher.load())
        return *replacement;
    // Kept until exit and never destroyed: its notifiers must not outlive the event loop's end
    // inside a static destructor.
    static DeviceWatcher* s_system =
        makeSystemDeviceWatcher(deviceMonitor(), QLatin1String(kMountTable)).release();
    return *s_system;
}

// The caller keeps ownership, and null returns to the system's watcher. Connections made to the
// previous watcher stay with that one.
void setDeviceWatcher(DeviceWatcher* watcher)
{
    s_watcher.store(watcher);
}

std::unique_ptr<DeviceWatcher> makeSystemDeviceWatcher(IDeviceMonitor& monitor, const QString& mountTable)
{
    return std::make_unique<SystemDeviceWatcher>(monitor, mountTable);
}

// Gives, for example, "/dev/video0 vid_046d&pid_0825", or the node alone if the properties hold no
// complete USB id. Without a node the path is put together from the device's name.
QString cameraEventName(const DeviceEvent& event)
{
    QString name = event.node.isEmpty() ? QStringLiteral("/dev/") + event.name : event.node;
    const QString id = usbIdFromProperties(event.properties);
    if (!id.isEmpty())
        name += QLatin1Char(' ') + id;
    return name;
}

} // namespace Platform
