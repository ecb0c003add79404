/*
 * Announces devices that come and go, using libudev. UdevMonitor::watch() sets up a filtered
 * netlink monitor and hands it to a UdevWatch, whose socket notifier turns each arrival or removal
 * into a changed() signal, so the watching thread needs a running event loop. deviceMonitor()
 * gives out this monitor unless setDeviceMonitor() has put another in its place. The helpers at
 * the end read USB facts from the properties an event carries.
 */
#include "platform/DeviceMonitor.h"

#include "UdevProperties.h"

#include <QRegularExpression>
#include <QSocketNotifier>

#include <atomic>

#include <libudev.h>

namespace Platform {

namespace {

// One udev monitor per watch: the subsystem filter is set before it starts receiving, and the
// socket is non-blocking, so a notifier on it never stalls the thread.
class UdevWatch : public DeviceWatch
{
public:
    // Takes over the caller's references to both the context and the monitor; the destructor gives
    // them back.
    UdevWatch(udev* context, udev_monitor* monitor)
        : m_context(context), m_monitor(monitor),
          m_notifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { receive(); });
    }
    ~UdevWatch() override
    {
        // Releasing the monitor closes its socket, and the notifier, being a member, is destroyed
        // only after this body. It is therefore switched off first.
        m_notifier.setEnabled(false);
        udev_monitor_unref(m_monitor);
        udev_unref(m_context);
    }

private:
    void receive()
    {
        // Several announcements can wait behind one activation, so the queue is read until it
        // gives null. Each device received is a reference that has to be released.
        while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
            // A copy, since the text belongs to the device and is compared again after the device
            // is released.
            const QByteArray action = udev_device_get_action(device);
            DeviceEvent event;
            event.added = action == "add";
            event.subsystem = QString::fromUtf8(udev_device_get_subsystem(device));
            event.name = QString::fromUtf8(udev_device_get_sysname(device));
            event.node = QString::fromUtf8(udev_device_get_devnode(device));
            event.properties = udevProperties(device);
            udev_device_unref(device);
            // "change", "bind" and the like leave the device where it was.
            if (event.added || action == "remove")
                emit changed(event);
        }
    }

    udev* m_context;
    udev_monitor* m_monitor;
    QSocketNotifier m_notifier;
};

class UdevMonitor : public IDeviceMonitor
{
public:
    // Returns null on failure and then fills `error`, which may be null itself. An empty list of
    // subsystems sets no filter, so devices of all subsystems are announced.
    std::unique_ptr<DeviceWatch> watch(const QStringList& subsystems, QString* error) override
    {
        // Lets a DeviceEvent travel through queued connections, which need the type registered.
        qRegisterMetaType<Platform::DeviceEvent>();
        udev* context = udev_new();
        // The "udev" source sends an event after the device manager has processed its rules, so
        // properties such as ID_VENDOR_ID are already filled in; the "kernel" source would come
        // earlier and without them.
        udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
        bool ready = monitor != nullptr;
        for (const QString& subsystem : subsystems) {
            // Once one step has failed, `ready` stays false and the && skips the later calls, so
            // none of them is given a null monitor.
            ready = ready
                    && udev_monitor_filter_add_match_subsystem_devtype(monitor, subsystem.toUtf8().constData(), nullptr) >= 0;
        }
        ready = ready && udev_monitor_enable_receiving(monitor) >= 0;
        if (!ready) {
            if (error)
                *error = QStringLiteral("the device manager's announcements cannot be received");
            if (monitor)
                udev_monitor_unref(monitor);
            if (context)
                udev_unref(context);
            return nullptr;
        }
        return std::make_unique<UdevWatch>(context, monitor);
    }
};

std::atomic<IDeviceMonitor*> s_monitor{nullptr};

} // namespace

IDeviceMonitor& deviceMonitor()
{
    static UdevMonitor system;
    IDeviceMonitor* monitor = s_monitor.load();
    return monitor ? *monitor : system;
}

// Does not take ownership: the replacement has to live as long as it is in use. Null brings the
// system's monitor back. Watches already made are not affected.
void setDeviceMonitor(IDeviceMonitor* monitor)
{
    s_monitor.store(monitor);
}

// Builds the form "vid_046d&pid_0825", in lower case, from "046D" and "0825". If either value is
// missing or is not four hexadecimal digits, the result is empty.
QString usbIdFromProperties(const QMap<QString, QString>& properties)
{
    static const QRegularExpression kFourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    const QString vendor = properties.value(QStringLiteral("ID_VENDOR_ID"));
    const QString product = properties.value(QStringLiteral("ID_MODEL_ID"));
    if (!kFourHexDigits.match(vendor).hasMatch() || !kFourHexDigits.match(product).hasMatch())
        return QString();
    return QStringLiteral("vid_%1&pid_%2").arg(vendor.toLower(), product.toLower());
}

bool isOnUsbBus(const QMap<QString, QString>& properties)
{
    return properties.value(QStringLiteral("ID_BUS")) == QLatin1String("usb");
}

} // namespace Platform
