/*
 * Finds a HID collection by its identity, keeps it open for reading and writing, and carries
 * reports between the object's thread and two worker threads. SendData fills the output buffer and
 * hands it to writeLoop, or writes it directly in synchronous mode; readLoop passes input to
 * postReport, which posts it as an event that ends in receiveData. Plug notifications open and
 * close the device. One mutex and one condition variable guard the connections and the busy flags,
 * and closeDriver uses them to wait until neither direction is in use. initDevice starts the
 * threads and shutdown ends them.
 */
#include "hotkey/VrUsbHidWrapper.h"

#include "hotkey/DetectUsbDevChangeWidget.h"
#include "hotkey/HidReportEvents.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/hid/HidLog.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// The pen dongle: its identity and the collection that carries its reports.
constexpr int kDongleVendorId = 0x26E3;
constexpr int kDongleProductId = 0xAF02;
constexpr int kDongleVersion = 0x0200;
constexpr char kDongleCollection[] = "Col02";
constexpr char kDongleCollectionLower[] = "col02";   // the enumeration's letter case

} // namespace

VrUsbHidWrapper::VrUsbHidWrapper(QObject* parent)
    : QObject(parent)
{
}

// The threads call the virtual getWriteBuffer and postReport, so a derived class that overrides
// them has to call shutdown in its own destructor, while its part still exists. A second call
// finds no thread to join and does no harm.
VrUsbHidWrapper::~VrUsbHidWrapper()
{
    shutdown();
}

void VrUsbHidWrapper::shutdown()
{
    // Closing first brings both loops back to their waits, where they see m_stop. Setting the flag
    // first could end writeLoop before a report already offered has gone out.
    closeDriver();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_readThread.joinable())
        m_readThread.join();
    if (m_writeThread.joinable())
        m_writeThread.join();
}

bool VrUsbHidWrapper::initDevice()
{
    // A repeated call starts no second pair of threads. m_stop is cleared before they start, since
    // after a shutdown it is still true and they would return at once.
    if (!m_readThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = false;
        }
        m_writeThread = std::thread([this] { writeLoop(); });
        m_readThread = std::thread([this] { readLoop(); });
    }
    m_notifications = DetectUsbDevChangeWidget::instance();
    // The unique connection keeps a repeated call from delivering each notification twice.
    connect(m_notifications, &DetectUsbDevChangeWidget::deviceChanged, this, &VrUsbHidWrapper::onDeviceChanged,
            Qt::UniqueConnection);
    m_notifications->hide();
    return true;
}

bool VrUsbHidWrapper::isConnected()
{
    // This is a fresh search, not a query: whatever is open gets closed, even a working
    // connection.
    closeDriver();
    const QList<Platform::HidDeviceInfo> devices = Platform::hidBackend().enumerate();
    for (const Platform::HidDeviceInfo& device : devices) {
        if (!compareUsbID(device, true))
            continue;
        // Several collections of one device can match the identity; a non-empty m_collection
        // narrows them to the path that contains it.
        if (!m_collection.isEmpty() && !device.path.contains(m_collection, Qt::CaseInsensitive))
            continue;
        setDevicePath(device.path);
        qCInfo(lcHid).noquote() << "find my device: " << '"' + device.path + '"';
        // The first match ends the search even when it cannot be opened, and the result is then
        // false.
        openReadWrite();
        break;
    }
    return m_connected.load();
}

bool VrUsbHidWrapper::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    int vendorId = 0;
    int productId = 0;
    int version = 0;
    getUsbIDs(vendorId, productId, version);
    if (byAttributes) {
        return (device.path.contains(QLatin1String(kDongleCollection), Qt::CaseSensitive)
                || device.path.contains(QLatin1String(kDongleCollectionLower), Qt::CaseSensitive))
            && device.vendorId == vendorId && device.productId == productId && device.version == version;
    }
    // The plug notification's form: the collection in its own letter case, the ids in any.
    return device.path.contains(QLatin1String(kDongleCollection), Qt::CaseSensitive) && pathNamesIdentity(device.path);
}

bool VrUsbHidWrapper::pathNamesIdentity(const QString& path) const
{
    int vendorId = 0;
    int productId = 0;
    int version = 0;
    getUsbIDs(vendorId, productId, version);
    // The ids are written as four hex digits with leading zeros: 0x26E3 gives VID_26e3 and 0x0010
    // gives PID_0010, found in either letter case.
    return path.contains(QStringLiteral("VID_%1").arg(vendorId, 4, 16, QLatin1Char('0')), Qt::CaseInsensitive)
        && path.contains(QStringLiteral("PID_%1").arg(productId, 4, 16, QLatin1Char('0')), Qt::CaseInsensitive);
}

QString VrUsbHidWrapper::rewritePath(QString path,
                                     std::initializer_list<std::pair<const char*, const char*>> replacements)
{
    // The pairs are applied in their order, each to the result of the one before, so a later pair
    // can also change text that an earlier one put in.
    for (const auto& [from, to] : replacements)
        path.replace(QLatin1String(from), QLatin1String(to), Qt::CaseSensitive);
    return path;
}

void VrUsbHidWrapper::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = kDongleVendorId;
    productId = kDongleProductId;
    version = kDongleVersion;
}

// The size returned is also the report length: SendData pads to it and readLoop asks for reports
// of it. An override must therefore return the device's real report length.
uint VrUsbHidWrapper::getWriteBuffer(uchar** buffer)
{
    *buffer = m_output;
    return uint(sizeof m_output);
}

QString VrUsbHidWrapper::devicePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devicePath;
}

void VrUsbHidWrapper::setDevicePath(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devicePath = path;
}

bool VrUsbHidWrapper::openReadWrite()
{
    const QString path = devicePath();
    return openPaths(path, path);
}

bool VrUsbHidWrapper::openPaths(const QString& readPath, const QString& writePath)
{
    // The old connection goes before the new one is tried, so a failed attempt leaves the object
    // disconnected.
    closeDriver();
    QString readError;
    QString writeError;
    std::shared_ptr<Platform::IHidConnection> read = Platform::hidBackend().open(readPath, false, &readError);
    qCInfo(lcHid) << (read ? "Open the Device for Read , Done." : "Open the Device for Read, Failed.");
    std::shared_ptr<Platform::IHidConnection> write;
    // Both directions or none: the write side is tried only after the read side opened, and a read
    // side without a write side is closed again below.
    if (read) {
        write = Platform::hidBackend().open(writePath, true, &writeError);
        qCInfo(lcHid) << (write ? "Open the Device for Write , Done." : "Open the Device for Write, Failed.");
    }
    if (!read || !write) {
        // In the log too: a node the user may not open (no udev rule) is what a technician looks for.
        const QString line = QStringLiteral("Cannot open %1: %2 - waiting for the device to arrive again")
                                 .arg(read ? writePath : readPath, read ? writeError : readError);
        qCWarning(lcHid).noquote() << line;
        MyLog::instance()->write(line);
        if (read)
            read->close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_read = std::move(read);
        m_write = std::move(write);
        // m_failedRead is only compared as an address. A new connection may get the address of the
        // failed one, and readLoop would then never read it.
        m_failedRead = nullptr;
        m_connected = true;
    }
    m_wake.notify_all();
    return true;
}

// Must not be called with m_mutex held or from the read thread: m_readerBusy is set while
// postReport runs, so the last wait would wait for its own caller.
void VrUsbHidWrapper::closeDriver()
{
    std::shared_ptr<Platform::IHidConnection> read;
    std::shared_ptr<Platform::IHidConnection> write;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A report already offered still goes out (the dongle's last question, the leave at
        // exit), unless the device holds it too long.
        m_wake.wait_for(lock, std::chrono::milliseconds(kFlushLimitMs),
                        [this] { return !m_writePending && !m_writerBusy; });
        const bool wasOpen = m_read || m_write;
        // Cleared under the lock together with the two pointers, so SendData refuses new reports
        // and neither loop can pick the connections up again. The local pointers keep them alive
        // until the waits are over.
        m_connected = false;
        read = std::move(m_read);
        write = std::move(m_write);
        // A report that did not get out within the limit is dropped here.
        m_writePending = false;
        // Closing comes before the wait below because that wait has no time limit: it relies on
        // the close to end a read that is still waiting for a report.
        if (read)
            read->close();
        if (write)
            write->close();
        // No read or write may still run on a connection that is about to go.
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return !m_readerBusy && !m_writerBusy; });
        m_failedRead = nullptr;
        // A dropped report gets no completion from writeLoop; with m_sending left true, every
        // later SendData would be refused.
        m_sending = false;
        if (!wasOpen)
            return;
    }
    qCInfo(lcHid) << "Closed the Device";
}

void VrUsbHidWrapper::onDeviceChanged(bool arrived, const Platform::HidNotification& notification)
{
    if (notification.deviceType == Platform::HidNotificationPort) {
        // A serial port's number is the digits its name ends with.
        const QRegularExpressionMatch digits = QRegularExpression(QStringLiteral("(\\d+)$")).match(notification.name);
        // A name ending in COM12 gives 12; a name without digits at its end gives -1.
        emit comDeviceConnectionChanged(arrived, digits.hasMatch() ? digits.captured(1).toInt() : -1);
        qCInfo(lcHid).noquote() << '"' + notification.name + '"' << (arrived ? " connected. \n" : " removed. \n");
        return;
    }
    if (notification.deviceType != Platform::HidNotificationInterface)
        return;
    // A notification brings only a path. The numeric ids and the version are not filled in, so the
    // comparison has to go by the path's text.
    Platform::HidDeviceInfo device;
    device.path = notification.name;
    if (arrived) {
        qCInfo(lcHid).noquote() << "device arrived:" << '"' + notification.name + '"';
        if (!compareUsbID(device, false))
            return;
        qCInfo(lcHid) << "My Device Connected.";
        setDevicePath(notification.name);
        // The connection is announced only when both directions opened. After a failure the path
        // stays stored, and the next arrival tries again.
        if (openReadWrite())
            emit myDeviceConnectionChanged(true);
        return;
    }
    // Only the collection this object opened: a removal of another of the same identity is not ours.
    if (!compareUsbID(device, false) || notification.name.compare(devicePath(), Qt::CaseInsensitive) != 0)
        return;
    qCInfo(lcHid) << "My Device Disconnected.";
    // The receivers still see the device open, so a last request can go to it.
    emit myDeviceConnectionChanged(false);
    closeDriver();
}

// True means that no send is under way, not that the last one succeeded: a failed write clears
// m_sending too, and with nothing sent the call returns at once.
bool VrUsbHidWrapper::waitForSendDone(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !m_sending.load(); });
}

// Takes one report at a time: while one is under way a second is refused, not queued, and the
// caller has to try again. True means handed to the write thread, or actually written in
// synchronous mode.
bool VrUsbHidWrapper::SendData(const uchar* data, uint length)
{
    if (!m_connected.load()) {
        qCInfo(lcHid) << "Cannot find the device.";
        return false;
    }
    uchar* buffer = nullptr;
    const uint reportLength = getWriteBuffer(&buffer);
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_connected was read without the lock, so the connection may have been closed since; only
    // this test, made under the lock, counts.
    if (!m_write) {
        qCInfo(lcHid) << "Invalid hWriteHandle, may fail to open the device.";
        return false;
    }
    if (m_sending.load()) {
        qCInfo(lcHid) << "Currently in sending state, data cannot be sent now.";
        return false;
    }
    // Clearing first keeps the tail of an earlier, longer command out of this report. With a
    // 64-byte buffer a 6-byte command goes out with 58 zeros after it, and data beyond 64 bytes is
    // cut off.
    std::fill_n(buffer, reportLength, uchar(0));
    std::copy_n(data, std::min(length, reportLength), buffer);
    qCDebug(lcHid) << "Send Output Report:";
    qCDebug(lcHid).noquote() << "Sending data:" << hexText(data, int(std::min(length, reportLength)));
    // Reserves the shared buffer: until the write ends no other SendData may fill it, which
    // matters most in writeNow, where it is read without the lock.
    m_sending = true;
    if (m_synchronousWrites)
        return writeNow(lock, buffer, int(reportLength));
    m_writePending = true;
    lock.unlock();
    m_wake.notify_all();
    return true;
}

// Takes over the caller's lock, which must be held on entry and is released on return. It runs on
// the caller's thread and blocks it for as long as the device takes.
bool VrUsbHidWrapper::writeNow(std::unique_lock<std::mutex>& lock, const uchar* report, int length)
{
    // The connection stays open meanwhile: a close waits for the writer to leave.
    std::shared_ptr<Platform::IHidConnection> write = m_write;
    m_writerBusy = true;
    lock.unlock();
    QString error;
    const bool written = write->write(report, length, &error);
    lock.lock();
    m_writerBusy = false;
    m_sending = false;
    lock.unlock();
    m_wake.notify_all();
    if (written)
        qCDebug(lcHid) << "Succeeded to send";
    else
        qCWarning(lcHid).noquote() << "Cannot write to device:" << error;
    return written;
}

void VrUsbHidWrapper::writeLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // m_stop is tested first, so a report still pending when the thread is told to stop is not
        // sent.
        m_wake.wait(lock, [this] { return m_stop || (m_writePending && m_write); });
        if (m_stop)
            return;
        m_writePending = false;
        std::shared_ptr<Platform::IHidConnection> write = m_write;
        uchar* buffer = nullptr;
        const uint reportLength = getWriteBuffer(&buffer);
        // Copied under the lock, so the write below does not depend on the shared buffer.
        QByteArray report(reinterpret_cast<const char*>(buffer), int(reportLength));
        // Set before the lock is released: closeDriver then waits for this write, while SendData
        // can still take the lock and refuse at once.
        m_writerBusy = true;
        lock.unlock();
        QString error;
        const bool written = write->write(reinterpret_cast<const uchar*>(report.constData()), report.size(), &error);
        if (written)
            qCDebug(lcHid) << "Succeeded to send" << reportLength << "byte(s).";
        else
            qCWarning(lcHid).noquote() << "Failed to send command, Error code:" << error;
        lock.lock();
        m_writerBusy = false;
        m_sending = false;
        // Wakes both waitForSendDone, which looks at m_sending, and closeDriver, which looks at
        // m_writerBusy.
        m_wake.notify_all();
    }
}

void VrUsbHidWrapper::readLoop()
{
    // Each read asks for one report of the class's length.
    uchar* unused = nullptr;
    // Asked once, when the thread starts, so the length returned by getWriteBuffer must not change
    // afterwards. It is capped at kMaxReportLength.
    const int reportLength = std::min(int(getWriteBuffer(&unused)), kMaxReportLength);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Without the test against m_failedRead, a connection that has ended would be read again
        // at once, over and over, until somebody closed it.
        m_wake.wait(lock, [this] { return m_stop || (m_connected.load() && m_read && m_read.get() != m_failedRead); });
        if (m_stop)
            return;
        std::shared_ptr<Platform::IHidConnection> read = m_read;
        m_readerBusy = true;
        lock.unlock();
        // The lock is free during the read, which may last until the device sends something;
        // otherwise no send or close could get in meanwhile.
        const int length = read->read(m_input, reportLength);
        if (length > 0)
            postReport(m_input, length);
        lock.lock();
        m_readerBusy = false;
        // A connection that ended by itself (the device went) is not read again until reopened.
        if (length <= 0 && m_read == read)
            m_failedRead = read.get();
        m_wake.notify_all();
    }
}

// Runs on the read thread. postEvent moves the report to the thread this object lives in and takes
// ownership of the event; an override also runs on the read thread and must return quickly, as the
// next read waits for it.
void VrUsbHidWrapper::postReport(const uchar* data, int length)
{
    QCoreApplication::postEvent(this, new RecvPentrayDataEvent(data, length));
}

bool VrUsbHidWrapper::event(QEvent* event)
{
    if (event->type() != QEvent::Type(kRecvPentrayDataEventType))
        return QObject::event(event);
    auto* report = static_cast<RecvPentrayDataEvent*>(event);
    qCDebug(lcHid) << "Read report length:" << report->length << "byte(s).";
    qCDebug(lcHid).noquote() << "Received data: " << '"' + hexText(report->bytes, report->length) + '"';
    // Qt deletes a posted event after its delivery, so a receiver that needs the bytes later has
    // to copy them during the signal.
    emit receiveData(report->bytes, uint(report->length));
    return true;
}

// Two lower-case digits and a space for each byte: 0xFD, 0x0A gives "fd 0a " with the space at the
// end. A length of 0 gives an empty text.
QString VrUsbHidWrapper::hexText(const uchar* data, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QStringLiteral("%1 ").arg(data[i], 2, 16, QLatin1Char('0'));
    return text;
}
