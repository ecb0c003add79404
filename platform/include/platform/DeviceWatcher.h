#pragma once
// Cameras and drive volumes arriving and leaving, for the document camera and the Computer tab:
// one process-wide watcher on the GUI thread that every interested window subscribes to. Cameras
// come from the device monitor's watch of "video4linux"; volumes from the mount table, whose
// changes the kernel signals on an open copy of it. Tests set FakeDeviceWatcher, or make a system
// watcher of their own over FakeDeviceMonitor and a mount table file they rewrite.

#include <QObject>
#include <QString>

#include <memory>

namespace Platform {

class IDeviceMonitor;
struct DeviceEvent;

class DeviceWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A Video4Linux device arrived or left: its name is its device file followed, for a USB
    // device, by a blank and its "vid_xxxx&pid_yyyy" (cameraEventName).
    void cameraChanged(bool added, const QString& name);
    // A drive (Drives.h) was mounted or unmounted: its mount point.
    void volumeChanged(bool mounted, const QString& mountPoint);
};

// The watcher of this process: the system one, made on first use on the calling (GUI) thread and
// kept until exit, unless a test has set another.
DeviceWatcher& deviceWatcher();
// Replaces the watcher (not owned); null restores the system one.
void setDeviceWatcher(DeviceWatcher* watcher);

// A watcher of the monitor's cameras and of the mount table at mountTable (kMountTable, or an
// ordinary file that a test replaces whole, by a rename, for each change). What cannot be watched
// is logged and stays silent.
std::unique_ptr<DeviceWatcher> makeSystemDeviceWatcher(IDeviceMonitor& monitor, const QString& mountTable);

// "/dev/video0 vid_046d&pid_0825": the device file of the event (or "/dev/" and the kernel's name)
// and the USB id of its properties when it has one.
QString cameraEventName(const DeviceEvent& event);

} // namespace Platform
