#pragma once
// The hidraw backend: the collections of the sysfs tree below the root folder ($KT_HID_ROOT,
// unset: "/"), each hidraw node opened once per connection (a node that is a Unix socket, as in a
// test's tree, is connected to instead), reads that keep a collection's own report ids (and put a
// 0 id byte in front of a collection without ids), writes as given, and reads that wait in poll
// beside an eventfd so that a close ends them. Plug notifications come from the device manager's
// "hidraw" and "tty" announcements on the real root, from the tree's hidraw class folder below
// another; an unplugged collection is known by the paths remembered from before.

#include "platform/DeviceMonitor.h"
#include "platform/hid/IHidBackend.h"

#include <QSet>

#include <memory>

class QFileSystemWatcher;
class QTimer;

namespace Platform {

class LinuxHidBackend : public IHidBackend
{
public:
    LinuxHidBackend();
    // Where the watcher and the timer are whole types.
    ~LinuxHidBackend() override;

    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<IHidConnection> open(const QString& path, bool forWrite, QString* error) override;
    void startMonitor() override;

    static QString root();
    // The plug notification's form of a path ("\\?\HID#VID_26E3&PID_AF02&Col02#...").
    static QString notificationName(const QString& path);

    // Plug notifications from the monitor's announcements (startMonitor's way on the real root).
    void watchDevices(IDeviceMonitor& monitor);

private:
    void rememberPresent();
    void rescan();
    void announced(const DeviceEvent& event);

    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QTimer> m_settle;
    std::unique_ptr<DeviceWatch> m_watch;
    QSet<QString> m_known;
};

} // namespace Platform
