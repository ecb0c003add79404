#pragma once
// The HID collections of a sysfs tree: for each hidraw node below `root` ("/" on a real system,
// a folder the tests write otherwise), one entry per top-level collection of its report
// descriptor, with the path in the server's form, in lower case. A node whose descriptor cannot
// be read or parsed is left out, with a log line.

#include "platform/hid/IHidBackend.h"

#include <QList>
#include <QString>

namespace Platform {

struct HidCollectionNode
{
    HidDeviceInfo info;
    QString node;          // the device file ("<root>/dev/hidraw0")
    QList<int> reportIds;  // the collection's input report ids; empty: its reports carry none
};

QList<HidCollectionNode> listHidCollections(const QString& root);

// The path of collection `collection` (counting from 1) of hidraw node `nodeName`: the
// "&mi_NN" part only for a device of several interfaces, "&colNN" and instance NN - 1 only for a
// node of several collections.
QString hidCollectionPath(int vendorId, int productId, int interfaceNumber, bool severalInterfaces,
                          int collection, bool severalCollections, const QString& nodeName);

} // namespace Platform
