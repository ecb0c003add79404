#include "LinuxHidBackend.h"

#include "platform/hid/HidLog.h"

namespace Platform {

QList<HidDeviceInfo> LinuxHidBackend::enumerate()
{
    qCInfo(lcHid) << "LinuxHidBackend::enumerate: not built yet";
    return {};
}

std::unique_ptr<IHidConnection> LinuxHidBackend::open(const QString& path, bool forWrite, QString* error)
{
    Q_UNUSED(path)
    Q_UNUSED(forWrite)
    qCInfo(lcHid) << "LinuxHidBackend::open: not built yet";
    if (error)
        *error = QStringLiteral("not built yet");
    return nullptr;
}

void LinuxHidBackend::startMonitor()
{
    qCInfo(lcHid) << "LinuxHidBackend::startMonitor: not built yet";
}

} // namespace Platform
