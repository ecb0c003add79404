#pragma once
// The hidraw backend. Least form: it lists no device, opens none and sends no notification,
// each logged as not built yet.
// TODO(#62): enumeration from sysfs, hidraw reads and writes, the plug monitor.

#include "platform/hid/IHidBackend.h"

namespace Platform {

class LinuxHidBackend : public IHidBackend
{
public:
    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<IHidConnection> open(const QString& path, bool forWrite, QString* error) override;
    void startMonitor() override;
};

} // namespace Platform
