/*
 * Finds, opens and watches hidraw collections, listing the tree afresh for each request. Opening
 * looks a path up in that list and gives the node's descriptor to a connection, which owns it and
 * passes on only the reports of its collection. Watching keeps one lasting state, the set of known
 * paths: a change leads to a new listing, the differences are sent through the shared notifier,
 * and the new set replaces the old. The set has to be filled before the first change is handled,
 * or collections already present would be announced as arrivals.
 */
#include "LinuxHidBackend.h"

#include "platform/hid/HidLog.h"
#include "platform/hid/HidSysfs.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {

namespace {

// hidraw hands out at most this much per report.
constexpr int kMaxReport = 4096;
// A new node's attributes appear just after the node: look again once the tree has settled.
constexpr int kSettleMs = 100;

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A node of the tree: the character device, or a Unix socket that stands in for it.
int openNode(const QString& node, bool forWrite, QString* error)
{
    // The error string is written without a check, so it must not be null; open passes one of its
    // own.
    const QByteArray name = QFile::encodeName(node);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        *error = node + ": " + errnoText(errno);
        return -1;
    }
    if (S_ISSOCK(status.st_mode)) {
        // Sequenced packets keep each report whole, as hidraw does.
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The name must be shorter than the array, so that a zero from the initialisation still
        // ends it.
        if (fd < 0 || name.size() >= int(sizeof address.sun_path)) {
            *error = node + ": " + (fd < 0 ? errnoText(errno) : QStringLiteral("socket path too long"));
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            *error = node + ": " + errnoText(errno);
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // A device node is opened for one direction only, so a caller that reads and writes needs two
    // connections.
    const int fd = ::open(name.constData(), (forWrite ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        *error = node + ": " + errnoText(errno);
    return fd;
}

class HidrawConnection : public IHidConnection
{
public:
    HidrawConnection(int fd, QList<int> reportIds) : m_fd(fd), m_wake(::eventfd(0, EFD_CLOEXEC)), m_ids(std::move(reportIds)) {}
    ~HidrawConnection() override
    {
        // Another thread may still poll the descriptor after close(), which therefore leaves it
        // open; it is released only here, when no read may be running any more.
        close();
        ::close(m_fd);
        if (m_wake >= 0)
            ::close(m_wake);
    }

    // Waits until a report of this collection comes and returns its length with the id byte, cut
    // to the capacity. 0 means that the connection has ended.
    int read(uchar* buffer, int capacity) override
    {
        uchar report[kMaxReport];
        for (;;) {
            pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake, POLLIN, 0}};
            const int ready = ::poll(fds, m_wake >= 0 ? 2 : 1, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            // Tested before the data, so reports still queued at a close are not delivered.
            // Without an eventfd the second entry is not polled and its revents stays 0.
            if (ready < 0 || m_closed || (fds[1].revents & POLLIN))
                return 0;
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
                return 0;
            const ssize_t got = ::read(m_fd, report, sizeof report);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return 0;
            // A node of several collections delivers all their reports: keep this one's.
            if (!m_ids.isEmpty()) {
                // The first byte is the report id: with ids {0xBA}, 01 aa is dropped and ba 01 02
                // is returned whole.
                if (!m_ids.contains(report[0]))
                    continue;
                const int length = std::min(capacity, int(got));
                std::memcpy(buffer, report, size_t(length));
                return length;
            }
            // Unnumbered reports get their id byte, 0, in front.
            if (capacity < 1)
                return 0;
            // 01 02 becomes 00 01 02 with length 3; the id byte takes one byte of the capacity.
            buffer[0] = 0;
            const int length = std::min(capacity - 1, int(got));
            std::memcpy(buffer + 1, report, size_t(length));
            return length + 1;
        }
    }

    bool write(const uchar* data, int length, QString* error) override
    {
        const ssize_t written = ::write(m_fd, data, size_t(length));
        // A short count is a failure: sending the rest in a second write would make it a report of
        // its own.
        if (written == length)
            return true;
        if (error)
            *error = written < 0 ? errnoText(errno) : QStringLiteral("%1 of %2 bytes written").arg(written).arg(length);
        return false;
    }

    void close() override
    {
        // Set before the wake-up, so a woken read sees it. The eventfd's count is never read back,
        // so it stays readable and later reads end at once too.
        m_closed = true;
        const quint64 one = 1;
        if (m_wake >= 0)
            (void)!::write(m_wake, &one, sizeof one);
    }

private:
    int m_fd;
    int m_wake;
    QList<int> m_ids;
    std::atomic<bool> m_closed{false};
};

} // namespace

LinuxHidBackend::LinuxHidBackend() = default;

LinuxHidBackend::~LinuxHidBackend() = default;

QString LinuxHidBackend::root()
{
    // Read anew on each call, so a changed variable takes effect with the next listing.
    const QString configured = qEnvironmentVariable("KT_HID_ROOT");
    return configured.isEmpty() ? QStringLiteral("/") : configured;
}

QList<HidDeviceInfo> LinuxHidBackend::enumerate()
{
    QList<HidDeviceInfo> devices;
    for (const HidCollectionNode& entry : listHidCollections(root()))
        devices.append(entry.info);
    return devices;
}

std::unique_ptr<IHidConnection> LinuxHidBackend::open(const QString& path, bool forWrite, QString* error)
{
    QString reason = QStringLiteral("no such collection");
    for (const HidCollectionNode& entry : listHidCollections(root())) {
        // Letter case is ignored because notificationName changes it, and a path taken from a
        // notification must open as well.
        if (entry.info.path.compare(path, Qt::CaseInsensitive) != 0)
            continue;
        const int fd = openNode(entry.node, forWrite, &reason);
        if (fd >= 0)
            return std::make_unique<HidrawConnection>(fd, entry.reportIds);
        break;
    }
    if (error)
        *error = reason;
    return nullptr;
}

QString LinuxHidBackend::notificationName(const QString& path)
{
    // "\\?\hid#vid_26e3&pid_af02&col02#hidraw0&0001#{...}": the letter case of the device part
    // as the notifications give it.
    const int first = path.indexOf(QLatin1Char('#'));
    const int second = path.indexOf(QLatin1Char('#'), first + 1);
    if (first < 0 || second < 0)
        return path;
    // "vid_26e3&pid_af02&col02" becomes "VID_26E3&PID_AF02&Col02"; the node name and what follows
    // stay as they are.
    QString device = path.mid(first + 1, second - first - 1).toUpper();
    device.replace(QLatin1String("&COL"), QLatin1String("&Col"));
    return path.left(first).toUpper() + QLatin1Char('#') + device + path.mid(second);
}

void LinuxHidBackend::startMonitor()
{
    // A second call does nothing once a watch stands; after a failed one it tries again.
    if (m_watcher || m_watch)
        return;
    const QString base = root();
    if (QDir(base).canonicalPath() == QDir::rootPath()) {
        watchDevices(deviceMonitor());
        return;
    }
    rememberPresent();
    m_watcher = std::make_unique<QFileSystemWatcher>();
    m_settle = std::make_unique<QTimer>();
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    QObject::connect(m_settle.get(), &QTimer::timeout, m_settle.get(), [this] { rescan(); });
    // Each change starts the timer over, so a burst of them leads to one rescan, 100 ms after the
    // last.
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_settle.get(),
                     [this] { m_settle->start(); });
    const QString classDir = base + QStringLiteral("/sys/class/hidraw");
    // The watcher can only take a folder that exists.
    QDir().mkpath(classDir);
    if (!m_watcher->addPath(classDir))
        qCWarning(lcHid).noquote() << "Cannot watch" << classDir << "for devices";
}

void LinuxHidBackend::watchDevices(IDeviceMonitor& monitor)
{
    QString error;
    m_watch = monitor.watch({QStringLiteral("hidraw"), QStringLiteral("tty")}, &error);
    if (!m_watch) {
        qCWarning(lcHid).noquote() << "No plug notifications:" << error;
        return;
    }
    // Filled before the signal is connected, so that nodes already there are not announced as new.
    rememberPresent();
    QObject::connect(m_watch.get(), &DeviceWatch::changed, m_watch.get(),
                     [this](const DeviceEvent& event) { announced(event); });
}

void LinuxHidBackend::rememberPresent()
{
    m_known.clear();
    for (const HidCollectionNode& entry : listHidCollections(root()))
        m_known.insert(entry.info.path);
}

void LinuxHidBackend::announced(const DeviceEvent& event)
{
    // The event only prompts a comparison, so a repeated announcement notifies nothing twice.
    // Ports are not remembered and go out as announced.
    if (event.subsystem == QLatin1String("hidraw"))
        rescan();
    else if (event.subsystem == QLatin1String("tty"))
        emit hidNotifier().notified(HidNotification{event.added, HidNotificationPort, event.name});
}

void LinuxHidBackend::rescan()
{
    QSet<QString> now;
    for (const HidCollectionNode& entry : listHidCollections(root()))
        now.insert(entry.info.path);
    // Removals go out first, named from the remembered paths, since the tree no longer has them. A
    // node with three collections gives three notifications.
    for (const QString& path : qAsConst(m_known)) {
        if (!now.contains(path))
            emit hidNotifier().notified(HidNotification{false, HidNotificationInterface, notificationName(path)});
    }
    for (const QString& path : qAsConst(now)) {
        if (!m_known.contains(path))
            emit hidNotifier().notified(HidNotification{true, HidNotificationInterface, notificationName(path)});
    }
    m_known = now;
}

} // namespace Platform
