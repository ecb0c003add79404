#pragma once
// A response-system host on a COM port, as the device list, the threads and the facade see it:
// recognising the host on a port, opening it at the model's rate, and the port's operations.
// Deleted only through release().

#include "hotkey/KrivoSDK/QSerial.h"

#include <QByteArray>

class IDevice : public QSerial
{
public:
    // 0 when this model's host answers on COM port `port`, 3 otherwise; the port is closed after.
    // `mode` has no effect.
    virtual int detectHost(int port, int mode) = 0;
    // Opens the detected port at the model's rate: 0, 1 (open failed) or 2 (configuration failed).
    virtual int openHost(int port, int mode) = 0;
    virtual void closeDevice() = 0;
    virtual int flushInput() = 0;
    // True only when every byte was written.
    virtual bool sendData(const char* data, int length) = 0;
    // The bytes written.
    virtual int sendBytes(const char* data, int length) = 0;
    virtual int receiveData(char* buffer, int maxLength) = 0;
    virtual int inputCount() = 0;
    virtual int getDeviceType() = 0;
    virtual int getPortNumber() = 0;
    virtual void setDescription(const char* text) = 0;
    virtual QByteArray getDescription() = 0;
    virtual void setName(const char* text) = 0;
    virtual QByteArray getName() = 0;
    virtual void setPortName(const char* text) = 0;
    virtual QByteArray getPortName() = 0;
    virtual void release() = 0;

protected:
    ~IDevice() override = default;
};
