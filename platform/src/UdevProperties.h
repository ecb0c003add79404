#pragma once
// The device manager's properties of a device ("ID_BUS" -> "usb"), as the watches and the drive
// listing read them.

#include <QMap>
#include <QString>

#include <libudev.h>

namespace Platform {

inline QMap<QString, QString> udevProperties(udev_device* device)
{
    QMap<QString, QString> properties;
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromUtf8(udev_list_entry_get_name(entry)),
                          QString::fromUtf8(udev_list_entry_get_value(entry)));
    }
    return properties;
}

} // namespace Platform
