#pragma once
// USB HID devices as the device server sees them: one entry per top-level collection of a HID
// interface, each with a path in the server's form ("\\?\hid#vid_26e3&pid_af02&col02#..."), read
// and written as whole reports whose byte 0 is the report id position. Plug and unplug
// notifications of HID interfaces and serial ports arrive through hidNotifier(). One process-wide
// backend, which tests replace with FakeHidBackend.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace Platform {

// One top-level collection of a present HID interface.
struct HidDeviceInfo
{
    QString path;
    int vendorId = 0;
    int productId = 0;
    int version = 0;
};

// The device types of a plug notification; any other number is a device the server ignores.
enum HidNotificationType : int { HidNotificationPort = 3, HidNotificationInterface = 5 };

struct HidNotification
{
    bool arrived = false;
    int deviceType = 0;
    // The interface path ("\\?\HID#VID_26E3&PID_AF02&Col02#..."), or the port's name ("ttyUSB5").
    QString name;
};

// One opened collection. read() and close() may be called from different threads.
class IHidConnection
{
public:
    virtual ~IHidConnection() = default;

    // Waits for the next input report of this collection and copies at most `capacity` bytes of
    // it; its length, or 0 once the connection is closed or the device went away.
    virtual int read(uchar* buffer, int capacity) = 0;
    // Writes one output report as given; false with the reason.
    virtual bool write(const uchar* data, int length, QString* error) = 0;
    // Ends a pending read and every later one.
    virtual void close() = 0;
};

class IHidBackend
{
public:
    virtual ~IHidBackend() = default;

    // The collections present now, their paths in lower case.
    virtual QList<HidDeviceInfo> enumerate() = 0;
    // Opens a collection for reading or for writing; null with the reason.
    virtual std::unique_ptr<IHidConnection> open(const QString& path, bool forWrite, QString* error) = 0;
    // Starts the plug notifications of hidNotifier(); called once, on the GUI thread.
    virtual void startMonitor() = 0;
};

// Delivers plug notifications on the GUI thread.
class HidNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void notified(const Platform::HidNotification& notification);
};

// The backend of this process: the Linux one unless a test has set another.
IHidBackend& hidBackend();
// Replaces the backend (not owned); null restores the Linux one.
void setHidBackend(IHidBackend* backend);
HidNotifier& hidNotifier();

} // namespace Platform

Q_DECLARE_METATYPE(Platform::HidNotification)
