#pragma once
// A sysfs tree of HID devices that a test writes below a root folder of its own (the backend's
// KT_HID_ROOT): the USB device, its interface, the HID device and the hidraw class entry of each
// node, and the device end of a node as a Unix socket.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtTest>

#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace KtTests {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One hidraw node of a USB device; its class entry last, as a device watcher would see it appear.
// The interfaces of one composite device name the same `usbDevice` (by default the node's name).
inline void addNode(const QString& root, const QString& node, const QByteArray& hidId, const QByteArray& version,
                    int interfaces, int interfaceNumber, const QByteArray& descriptor, QString usbDevice = QString())
{
    if (usbDevice.isEmpty())
        usbDevice = node;
    const QString usb = root + "/sys/devices/pci0000:00/usb1/1-" + usbDevice;
    const QString interfaceDir = usb + QStringLiteral("/1-%1:1.%2").arg(usbDevice).arg(interfaceNumber);
    const QString hid = interfaceDir + "/0003:" + hidId + ".0001";
    writeFile(usb + "/bcdDevice", version + "\n");
    writeFile(usb + "/bNumInterfaces", " " + QByteArray::number(interfaces) + "\n");
    writeFile(interfaceDir + "/bInterfaceNumber", QByteArray::number(interfaceNumber).rightJustified(2, '0') + "\n");
    writeFile(hid + "/uevent", "DRIVER=hid-generic\nHID_ID=0003:0000" + hidId.left(4) + ":0000" + hidId.mid(5) + "\nHID_NAME=Pen Receiver\n");
    writeFile(hid + "/report_descriptor", descriptor);
    // Whole at once: a watcher that looks as soon as the entry's folder appears finds its link.
    const QString staging = root + "/sys/class/.staging-" + node;
    QDir().mkpath(staging);
    QVERIFY(QFile::link(hid, staging + "/device"));
    QDir().mkpath(root + "/sys/class/hidraw");
    QVERIFY(QDir().rename(staging, root + "/sys/class/hidraw/" + node));
}

// The device end of a node: a listening SOCK_SEQPACKET socket whose accepted connections get
// every report, as hidraw gives each open file every report.
class SocketNode
{
public:
    explicit SocketNode(const QString& path)
    {
        m_listen = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QDir().mkpath(QFileInfo(path).path());
        bound = ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listen, 8) == 0;
    }
    ~SocketNode()
    {
        for (int fd : m_peers)
            ::close(fd);
        ::close(m_listen);
    }
    void accept(int count)
    {
        for (int i = 0; i < count; ++i)
            m_peers << ::accept(m_listen, nullptr, nullptr);
    }
    void send(const QByteArray& report)
    {
        for (int fd : m_peers)
            QCOMPARE(::send(fd, report.constData(), size_t(report.size()), 0), ssize_t(report.size()));
    }
    // Only to the peers that have written nothing: a device's writing connection never reads,
    // and reports queued on it would fill its buffer.
    // A connection the other end has closed is dropped, not an error: a device is reopened.
    void sendToReaders(const QByteArray& report)
    {
        const QList<int> peers = m_peers;
        for (int fd : peers) {
            if (m_writers.contains(fd))
                continue;
            if (::send(fd, report.constData(), size_t(report.size()), MSG_NOSIGNAL) != ssize_t(report.size()))
                drop(fd);
        }
    }
    // What one peer wrote: the next packet of any connection.
    QByteArray received(int peer)
    {
        char buffer[256];
        const ssize_t got = ::recv(m_peers.at(peer), buffer, sizeof buffer, 0);
        if (got > 0 && !m_writers.contains(m_peers.at(peer)))
            m_writers << m_peers.at(peer);
        return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
    }
    // The next packet of any peer, taking the connections that arrive meanwhile; empty after
    // `timeoutMs` without one.
    QByteArray receivedAny(int timeoutMs)
    {
        for (;;) {
            std::vector<pollfd> fds{{m_listen, POLLIN, 0}};
            for (int fd : qAsConst(m_peers))
                fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), nfds_t(fds.size()), timeoutMs) <= 0)
                return {};
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[256];
                const ssize_t got = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                if (got > 0) {
                    if (!m_writers.contains(fds[i].fd))
                        m_writers << fds[i].fd;
                    return QByteArray(buffer, int(got));
                }
                // Closed by the other end (the device was closed or reopened): gone for good, and
                // no longer in the way of the connections that follow it.
                drop(fds[i].fd);
            }
            if (fds[0].revents & POLLIN)
                m_peers << ::accept(m_listen, nullptr, nullptr);
        }
    }
    bool bound = false;

private:
    void drop(int fd)
    {
        m_peers.removeAll(fd);
        m_writers.removeAll(fd);
        ::close(fd);
    }

    int m_listen = -1;
    QList<int> m_peers;
    QList<int> m_writers;
};

} // namespace KtTests
