#pragma once
// What the three host models share: the names, the model and port numbers, the queue sizes and
// the port's operations. The models add their detect, open and release.

#include "hotkey/KrivoSDK/IDevice.h"

class QDevice : public IDevice
{
public:
    QDevice(int receiveQueueSize, int sendQueueSize);

    void closeDevice() override;
    int flushInput() override;
    bool sendData(const char* data, int length) override;
    int sendBytes(const char* data, int length) override;
    int receiveData(char* buffer, int maxLength) override;
    int inputCount() override;
    int bytesToWrite() override;
    int getDeviceType() override { return m_model; }
    int getPortNumber() override { return m_portNumber; }
    void setDescription(const char* text) override { m_description = text; }
    QByteArray getDescription() override { return m_description; }
    void setName(const char* text) override { m_name = text; }
    QByteArray getName() override { return m_name; }
    void setPortName(const char* text) override { m_portName = text; }
    QByteArray getPortName() override { return m_portName; }

    // "COM%d" below 10, "\\.\COM%d" from 10.
    static QByteArray devicePath(int port);

protected:
    // Opens `port` at `baud` with the device's queue sizes.
    int openAt(int port, int baud);
    // The framed models' detect: F0 00 00 00 F0, a 5-byte answer F0 .. .. `modelByte` ..
    int detectFramed(int port, char modelByte, int model);
    // Records a successful detect on `port`.
    void found(int port, int model);

    QByteArray m_portName;
    QByteArray m_name;
    QByteArray m_description;
    int m_model = 0;
    int m_portNumber = -1;
    int m_receiveQueueSize;
    int m_sendQueueSize;
};
