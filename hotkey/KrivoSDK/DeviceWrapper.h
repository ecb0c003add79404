#pragma once
// The host devices that answered a probe, reached by their index in this list by the threads and
// the facade. Owns its devices. No lock: the facade switches both threads off while it changes
// the list.

#include <QByteArray>
#include <QList>

class IDevice;

class DeviceWrapper
{
public:
    DeviceWrapper(int receiveQueueSize, int sendQueueSize);
    virtual ~DeviceWrapper();
    DeviceWrapper(const DeviceWrapper&) = delete;
    DeviceWrapper& operator=(const DeviceWrapper&) = delete;

    void Clear();
    void RemoveDevice(int index);
    int DeviceCount() const;
    // Null for an index outside the list.
    IDevice* GetDevice(int index) const;
    int BytesAvailable(int index);
    // The bytes really read / written; 0 without a device.
    int ReadData(int index, char* buffer, int length);
    int WriteData(int index, const char* data, int length);
    QByteArray GetDescription(int index) const;
    // error := -1, or the device's open result; true when it is 0.
    bool OpenDevice(int index, int mode, int* error);
    int CloseDevice(int index);
    int FindDevice(int port) const;
    int GetDeviceType(int index) const;
    // Takes `device`; its index.
    int AddToList(IDevice* device);
    // Probes COM port `port` for the framed models; the new index or -1 (error := the last detect).
    int AddDevice(int port, int mode, int* error);
    // The first FTDI adapter port whose host answers: 1 when one was added, else 0.
    int FindHosts(int* error);
    int ScanPorts();

private:
    int m_receiveQueueSize;
    int m_sendQueueSize;
    QList<IDevice*> m_devices;
};
