#pragma once
// What the response-system tests share: the server's test world, the fake sleeper, whose every
// pause waits until the scripted hosts have answered everything sent so far and their answers
// have arrived, and a sysfs tree of the test's own with USB serial ports.

#include "PtyHost.h"
#include "ServerTestWorld.h"

#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/ktusbinfohandle.h"

#include "platform/FakeSleeper.h"
#include "platform/serial/ISerialPort.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The framed models' detect request.
inline const QByteArray kDetectRequest = QByteArray::fromHex("f0000000f0");

// A model 6 keypad's answer frame.
inline QByteArray keyFrame(quint16 keypad, char key, quint16 sendTotal, quint16 echo)
{
    QByteArray payload;
    payload.append(key).append(char(sendTotal & 0xFF)).append(char(sendTotal >> 8))
        .append(char(echo & 0xFF)).append(char(echo >> 8));
    return HostFrame::frame(0xF7, keypad, payload);
}

struct ResponseWorld : ServerTestWorld
{
    ResponseWorld()
        : m_sentBaseline(Platform::serialPort().bytesSent())
        , m_receivedBaseline(Platform::serialPort().bytesReceived())
    {
        sleeper.whileAsleep = [this](int) { settle(); };
        KtUsbInfoHandle::setRoot(sysRoot());
    }
    ~ResponseWorld()
    {
        KtUsbInfoHandle::setRoot(QString());
        Platform::serialPort().close();
    }

    PtyHost& addHost(int com = 0)
    {
        hosts.push_back(std::make_unique<PtyHost>(com));
        return *hosts.back();
    }

    // Until every host has read what the port sent, handled it, and its answers have reached the
    // port. Gives up after 10 s (the test then fails on what it checks).
    bool settle()
    {
        if (hosts.empty())
            return true;
        return QTest::qWaitFor([this] {
            quint64 received = 0;
            quint64 sent = 0;
            for (const auto& host : hosts) {
                if (!host->idle())
                    return false;
                received += host->receivedCount();
                sent += host->sentCount();
            }
            Platform::ISerialPort& port = Platform::serialPort();
            return received >= port.bytesSent() - m_sentBaseline
                   && port.bytesReceived() - m_receivedBaseline >= sent;
        }, 10000);
    }

    QString sysRoot() const { return dir.filePath(QStringLiteral("root")); }

    // A USB serial port `name` of the fake tree, its node a link to `target` (the node's own name
    // when empty), bound to `driver`.
    void addUsbPort(const QString& name, const QString& driver, const QString& vendor, const QString& product,
                    const QString& serial, const QString& target = QString())
    {
        const QString root = sysRoot();
        const QString usb = root + QStringLiteral("/sys/devices/usb1/1-%1").arg(++m_usbDevices);
        const QString port = usb + QStringLiteral("/1-%1:1.0/%2").arg(m_usbDevices).arg(name);
        QDir().mkpath(port);
        QDir().mkpath(root + QStringLiteral("/sys/class/tty/") + name);
        QDir().mkpath(root + QStringLiteral("/sys/bus/usb-serial/drivers/") + driver);
        QDir().mkpath(root + QStringLiteral("/dev"));
        write(usb + QStringLiteral("/idVendor"), vendor);
        write(usb + QStringLiteral("/idProduct"), product);
        write(usb + QStringLiteral("/serial"), serial);
        QFile::link(root + QStringLiteral("/sys/bus/usb-serial/drivers/") + driver, port + QStringLiteral("/driver"));
        QFile::link(port, root + QStringLiteral("/sys/class/tty/") + name + QStringLiteral("/device"));
        if (!target.isEmpty())
            QFile::link(target, root + QStringLiteral("/dev/") + name);
    }

    Platform::FakeSleeper sleeper;
    std::vector<std::unique_ptr<PtyHost>> hosts;

private:
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLatin1() + '\n');
    }

    quint64 m_sentBaseline;
    quint64 m_receivedBaseline;
    int m_usbDevices = 0;
};
