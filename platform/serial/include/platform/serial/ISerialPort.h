#pragma once
// The one serial port of the process (the response-system host's adapter). Any thread may call it;
// every call is answered in turn, so two threads never use the port at the same moment. Nothing
// blocks longer than the time-out a call is given. Tests replace it with FakeSerialPort.

#include <QByteArray>
#include <QString>

namespace Platform {

struct SerialOpenResult
{
    enum Code { Opened = 0, OpenFailed = 1, ConfigurationFailed = 2 };
    Code code = OpenFailed;
    // Empty when opened: the port layer's error and the system's errno ("2 (errno 16)").
    QString errorCode;
};

class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    // Opens `node` exclusively at `baud`, 8 data bits, no parity, one stop bit, no flow control,
    // keeping at most `readBufferSize` received bytes. A port already open is closed first.
    // OpenFailed leaves no port open; so does ConfigurationFailed (the port is closed again).
    virtual SerialOpenResult open(const QString& node, int baud, int readBufferSize) = 0;
    virtual void close() = 0;
    virtual bool isOpen() = 0;
    // Discards what was received and not read yet.
    virtual void clearInput() = 0;
    // Bytes written within `timeoutMs`; what is not written by then is dropped, never sent later.
    // 0 without a port.
    virtual int write(const QByteArray& data, int timeoutMs) = 0;
    // At most `maxLength` of the bytes received; empty when none are waiting or no port is open.
    virtual QByteArray read(int maxLength) = 0;
    virtual int bytesAvailable() = 0;
    // Bytes handed to write() and not yet taken by the device (the layer's and the tty's queue).
    virtual int bytesToWrite() = 0;
    // Every byte that has reached this end while a port was open, read, discarded or waiting:
    // what a test compares with what its peer sent. Counts across opens.
    virtual quint64 bytesReceived() = 0;
    // Every byte written to a device so far, across opens.
    virtual quint64 bytesSent() = 0;
};

ISerialPort& serialPort();
// Replaces the port (not owned); null restores the Linux one.
void setSerialPort(ISerialPort* port);

} // namespace Platform
