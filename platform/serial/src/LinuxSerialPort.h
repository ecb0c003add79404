#pragma once
// The serial port on QtSerialPort. The QSerialPort lives on a thread of its own and every call is
// run there while the caller waits, so that the GUI, receive and write threads of the device server
// share the port without any of them touching it directly.

#include "platform/serial/ISerialPort.h"

#include <functional>
#include <memory>

class QThread;

namespace Platform {

class SerialPortWorker;

class LinuxSerialPort : public ISerialPort
{
public:
    LinuxSerialPort();
    ~LinuxSerialPort() override;

    SerialOpenResult open(const QString& node, int baud, int readBufferSize) override;
    void close() override;
    bool isOpen() override;
    void clearInput() override;
    int write(const QByteArray& data, int timeoutMs) override;
    QByteArray read(int maxLength) override;
    int bytesAvailable() override;
    int bytesToWrite() override;
    quint64 bytesReceived() override;
    quint64 bytesSent() override;

private:
    // Runs `call` on the port thread and returns when it has.
    void run(const std::function<void()>& call);

    std::unique_ptr<QThread> m_thread;
    SerialPortWorker* m_worker = nullptr;   // lives on m_thread; deleted once it has ended
};

} // namespace Platform
