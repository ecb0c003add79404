#pragma once
// The HID device base of the server's USB devices, and the pen dongle's own class. Least form: it
// declares the signals the controller wires, is never connected and refuses every command, each
// logged as not built yet.
// TODO(#62): the HID device, its plug notifications, read and write threads, the dongle protocol.

#include <QObject>

class VrUsbHidWrapper : public QObject
{
    Q_OBJECT

public:
    explicit VrUsbHidWrapper(QObject* parent = nullptr);
    ~VrUsbHidWrapper() override;

    // Starts looking for the device; false when it could not start.
    virtual bool initDevice();
    // Looks for the device and opens it; true while it is open.
    virtual bool isConnected();
    // Writes one output report; false when it was not written.
    virtual bool SendData(const uchar* data, uint length);
    virtual void closeDevice();

signals:
    void myDeviceConnectionChanged(bool connected);
    void receiveData(uchar* data, uint length);
    void comDeviceConnectionChanged(bool connected, int port);

protected:
    // "<class>::<operation>: not built yet" in the server's debug output.
    void logNotBuilt(const char* operation) const;
};
