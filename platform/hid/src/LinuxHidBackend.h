#pragma once
// The hidraw backend: the collections of the sysfs tree below the root folder ($KT_HID_ROOT,
// unset: "/"), each hidraw node opened once per connection (a node that is a Unix socket, as in a
// test's tree, is connected to instead), reads that keep a collection's own report ids (and put a
// 0 id byte in front of a collection without ids), writes as given, and reads that wait in poll
// beside an eventfd so that a close ends them. Plug monitoring is not built yet: it logs so.
// TODO(#62): the plug monitor (libudev on the real root, the class folder below another root).

#include "platform/hid/IHidBackend.h"

namespace Platform {

class LinuxHidBackend : public IHidBackend
{
public:
    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<IHidConnection> open(const QString& path, bool forWrite, QString* error) override;
    void startMonitor() override;

    static QString root();
};

} // namespace Platform
