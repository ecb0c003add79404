#pragma once
// Devices added to and removed from the system, as the device manager announces them once it has
// set them up (their node present, its access rights applied): a watch per caller, limited to the
// kernel subsystems it names ("hidraw", "tty", "video4linux"), signalling on the thread that made
// it. One process-wide monitor, the udev one unless a test has set FakeDeviceMonitor.

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Platform {

struct DeviceEvent
{
    bool added = false;
    QString subsystem;  // "hidraw"
    QString name;       // the kernel's name of the device ("hidraw3", "ttyUSB5")
    QString node;       // its device file ("/dev/hidraw3"); empty for a device without one
    // The device manager's properties of the device ("ID_VENDOR_ID" -> "046d"); a removal carries
    // those it had.
    QMap<QString, QString> properties;
};

class DeviceWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed(const Platform::DeviceEvent& event);
};

class IDeviceMonitor
{
public:
    virtual ~IDeviceMonitor() = default;

    // Starts a watch of the subsystems; null with the reason when the device manager cannot be
    // reached.
    virtual std::unique_ptr<DeviceWatch> watch(const QStringList& subsystems, QString* error) = 0;
};

// The monitor of this process: the udev one unless a test has set another.
IDeviceMonitor& deviceMonitor();
// Replaces the monitor (not owned); null restores the udev one.
void setDeviceMonitor(IDeviceMonitor* monitor);

// What the device manager's properties of a device say of it.
// "vid_046d&pid_0825" of a USB device: its "ID_VENDOR_ID" and "ID_MODEL_ID", four hexadecimal
// digits each, in lower case; empty when either is missing or has another form.
QString usbIdFromProperties(const QMap<QString, QString>& properties);
// Whether the device sits on the USB bus ("ID_BUS" "usb"; a partition carries its disk's).
bool isOnUsbBus(const QMap<QString, QString>& properties);

} // namespace Platform

Q_DECLARE_METATYPE(Platform::DeviceEvent)
