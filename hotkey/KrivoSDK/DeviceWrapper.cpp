/*
 * Keeps the list of hosts that answered a probe and forwards reads, writes and opens to one of
 * them by index. Discovery runs from FindHosts or ScanPorts through AddDevice, which tries the two
 * framed models on a port, to AddToList. Both searches empty the list first and stop at the first
 * host, so they leave at most one device in it.
 */
#include "hotkey/KrivoSDK/DeviceWrapper.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/NorvikB.h"
#include "hotkey/KrivoSDK/NorvikC.h"
#include "hotkey/KrivoSDK/ktusbinfohandle.h"

namespace {

constexpr char kFtdiVendor[] = "VID_0403";
constexpr char kFtdiProduct[] = "PID_6001";
constexpr int kLastScannedPort = 254;

} // namespace

DeviceWrapper::DeviceWrapper(int receiveQueueSize, int sendQueueSize)
    : m_receiveQueueSize(receiveQueueSize), m_sendQueueSize(sendQueueSize)
{
}

DeviceWrapper::~DeviceWrapper()
{
    Clear();
}

void DeviceWrapper::Clear()
{
    // The list is emptied before the devices go, so nothing that looks into it during a release()
    // finds a deleted device.
    const QList<IDevice*> devices = m_devices;
    m_devices.clear();
    for (IDevice* device : devices)
        device->release();
}

void DeviceWrapper::RemoveDevice(int index)
{
    if (index < 0 || index >= m_devices.size())
        return;
    // Later devices move down by one, so an index kept from before may now name another device or
    // none.
    m_devices.takeAt(index)->release();
}

int DeviceWrapper::DeviceCount() const
{
    return m_devices.size();
}

IDevice* DeviceWrapper::GetDevice(int index) const
{
    return index >= 0 && index < m_devices.size() ? m_devices.at(index) : nullptr;
}

int DeviceWrapper::BytesAvailable(int index)
{
    IDevice* device = GetDevice(index);
    return device ? device->inputCount() : 0;
}

int DeviceWrapper::ReadData(int index, char* buffer, int length)
{
    IDevice* device = GetDevice(index);
    return device ? device->receiveData(buffer, length) : 0;
}

int DeviceWrapper::WriteData(int index, const char* data, int length)
{
    IDevice* device = GetDevice(index);
    return device ? device->sendBytes(data, length) : 0;
}

QByteArray DeviceWrapper::GetDescription(int index) const
{
    IDevice* device = GetDevice(index);
    return device ? device->getDescription() : QByteArray();
}

// An index outside the list leaves error at -1, which tells a missing device from openHost's own
// failures 1 and 2.
bool DeviceWrapper::OpenDevice(int index, int mode, int* error)
{
    *error = -1;
    IDevice* device = GetDevice(index);
    if (!device)
        return false;
    *error = device->openHost(device->getPortNumber(), mode);
    return *error == 0;
}

int DeviceWrapper::CloseDevice(int index)
{
    if (IDevice* device = GetDevice(index))
        device->closeDevice();
    return 1;
}

int DeviceWrapper::FindDevice(int port) const
{
    for (int i = 0; i < m_devices.size(); ++i)
        if (m_devices.at(i)->getPortNumber() == port)
            return i;
    return -1;
}

int DeviceWrapper::GetDeviceType(int index) const
{
    IDevice* device = GetDevice(index);
    return device ? device->getDeviceType() : 0;
}

int DeviceWrapper::AddToList(IDevice* device)
{
    m_devices.append(device);
    return m_devices.size() - 1;
}

int DeviceWrapper::AddDevice(int port, int mode, int* error)
{
    if (port < 0)
        return -1;
    // Each attempt gets its own device object: a failed probe releases it here, a successful one
    // hands it to the list, which owns it from then on.
    const auto tryModel = [&](IDevice* device, const char* name) {
        *error = device->detectHost(port, mode);
        if (*error != 0) {
            device->release();
            return -1;
        }
        device->setName(name);
        device->setDescription((QByteArray(name) + " - " + device->getPortName()).constData());
        return AddToList(device);
    };
    // Model 5 is tried first; if it fails, the model 6 probe of the same port overwrites its
    // error.
    const int index = tryModel(new NorvikB(m_receiveQueueSize, m_sendQueueSize), Krivo::kModelNameB);
    if (index >= 0)
        return index;
    return tryModel(new NorvikC(m_receiveQueueSize, m_sendQueueSize), Krivo::kModelNameC);
}

int DeviceWrapper::FindHosts(int* error)
{
    Clear();
    *error = -1;
    // With no matching adapter, error stays -1; otherwise it holds the result of the last probe, 0
    // when a host was added.
    for (const InfoUsb& entry : KtUsbInfoHandle::instance()->ListSerialPorts()) {
        if (entry.vendor != QLatin1String(kFtdiVendor) || entry.product != QLatin1String(kFtdiProduct) || entry.port < 0)
            continue;
        if (AddDevice(entry.port, 0, error) >= 0)
            return 1;
    }
    return 0;
}

int DeviceWrapper::ScanPorts()
{
    Clear();
    int error = -1;
    for (int port = 0; port <= kLastScannedPort; ++port)
        if (AddDevice(port, 0, &error) >= 0)
            return 1;
    return 0;
}
