/*
 * Follows one collection of the touch frame through the device notifications, opens it for reading
 * and writing on a single path and turns its 0xFE reports into a signal. A report goes from
 * postReport, which filters it and queues an event, to event(), which emits receiveData on the
 * object's own thread. An arrival only starts a delay; the timer handler then does the opening,
 * and a departure cancels a delay still running. The public commands share one way out through
 * sendCommand and wait for no reply.
 */
#include "hotkey/VrIWBCoordReceiver.h"

#include "hotkey/DeviceTimers.h"
#include "hotkey/FrameCommand.h"
#include "hotkey/HidReportEvents.h"

#include "platform/hid/HidLog.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace {

constexpr int kReceiverVendorId = 0x0483;
constexpr int kReceiverProductId = 0x5710;
constexpr int kReceiverVersion = 0x0200;
constexpr char kReceiverCollection[] = "Col03";
constexpr char kReceiverCollectionLower[] = "col03";   // the enumeration's letter case
constexpr uchar kCoverReport = 0xFE;

VrIWBCoordReceiver* s_receiver = nullptr;

} // namespace

VrIWBCoordReceiver::VrIWBCoordReceiver(QObject* parent)
    : VrUsbHidWrapper(parent)
{
    setCollection(QLatin1String(kReceiverCollection));
    s_receiver = this;
}

VrIWBCoordReceiver::~VrIWBCoordReceiver()
{
    // Cleared only while it still names this object, so the end of an older receiver does not
    // unpublish a newer one.
    if (s_receiver == this)
        s_receiver = nullptr;
    stopOpenTimer();
    // The threads read this object's buffers: they end before its members go.
    shutdown();
}

VrIWBCoordReceiver* VrIWBCoordReceiver::instance()
{
    return s_receiver;
}

void VrIWBCoordReceiver::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = kReceiverVendorId;
    productId = kReceiverProductId;
    version = kReceiverVersion;
}

uint VrIWBCoordReceiver::getWriteBuffer(uchar** buffer)
{
    *buffer = m_output;
    return kReportLength;
}

bool VrIWBCoordReceiver::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    // The plug handler tests the collection itself.
    if (!byAttributes)
        return pathNamesIdentity(device.path);
    // Only the spellings Col03 and col03 pass; COL03 does not.
    return (device.path.contains(QLatin1String(kReceiverCollection), Qt::CaseSensitive)
            || device.path.contains(QLatin1String(kReceiverCollectionLower), Qt::CaseSensitive))
        && device.vendorId == kReceiverVendorId && device.productId == kReceiverProductId
        && device.version == kReceiverVersion;
}

bool VrIWBCoordReceiver::acceptsReport(const uchar* report, int length)
{
    // The length is tested first, so an empty report is refused without its first byte being read.
    return length == kReportLength && report[0] == kCoverReport;
}

QString VrIWBCoordReceiver::interfacePath(const QString& devicePath)
{
    // A path with &col02 and &0001, for instance, becomes one with &col03 and &0002.
    return rewritePath(devicePath, {{"&col01", "&col03"}, {"&0000", "&0002"}, {"&col02", "&col03"},
                                    {"&0001", "&0002"}, {"&col04", "&col03"}, {"&0003", "&0002"}});
}

bool VrIWBCoordReceiver::openReadWrite()
{
    m_readPath = interfacePath(devicePath());
    m_writePath = m_readPath;
    qCInfo(lcHid).noquote() << "read dev path:" << '"' + m_readPath + '"';
    qCInfo(lcHid).noquote() << "write dev path:" << '"' + m_writePath + '"';
    return openPaths(m_readPath, m_writePath);
}

void VrIWBCoordReceiver::onDeviceChanged(bool arrived, const Platform::HidNotification& notification)
{
    if (notification.deviceType != Platform::HidNotificationInterface || !pathNamesIdentity(notification.name)
        || !notification.name.contains(QLatin1String("&col03"), Qt::CaseInsensitive)
        || !notification.name.contains(QLatin1String("&0002"), Qt::CaseInsensitive))
        return;
    if (arrived) {
        // Stored before the delay starts, because openReadWrite derives its paths from it when the
        // delay has run out.
        setDevicePath(notification.name);
        qCInfo(lcHid) << "My Device Connected.";
        // The frame's interface is not ready to be opened as soon as it is announced.
        stopOpenTimer();
        // The earlier timer is stopped first, so arrivals at 0 s and 3 s lead to one opening, at 8
        // s.
        m_openTimerId = deviceTimers().start(this, kOpenDelayMs);
        emit myDeviceConnectionChanged(true);
        return;
    }
    qCInfo(lcHid) << "My Device Disconnected.";
    // Without this, a frame pulled out during the delay would still be tried when the timer fires.
    stopOpenTimer();
    emit myDeviceConnectionChanged(false);
    closeDriver();
}

void VrIWBCoordReceiver::stopOpenTimer()
{
    if (m_openTimerId != -1)
        deviceTimers().stop(this, m_openTimerId);
    m_openTimerId = -1;
}

void VrIWBCoordReceiver::timerEvent(QTimerEvent* event)
{
    if (m_openTimerId == -1 || event->timerId() != m_openTimerId)
        return;
    // Makes the delay one-shot: the opening is tried once for an arrival.
    stopOpenTimer();
    // Announced as connected 5 s ago: a frame that cannot be opened is said to be gone again.
    if (!openReadWrite())
        emit myDeviceConnectionChanged(false);
}

void VrIWBCoordReceiver::postReport(const uchar* data, int length)
{
    if (!acceptsReport(data, length))
        return;
    qCDebug(lcHid).noquote() << "Received data: " << hexText(data, length);
    QCoreApplication::postEvent(this, new RecvCoordDataEvent(kRecvCoordDataEventType, data, length));
}

bool VrIWBCoordReceiver::event(QEvent* event)
{
    if (int(event->type()) != kRecvCoordDataEventType)
        return VrUsbHidWrapper::event(event);
    auto* report = static_cast<RecvCoordDataEvent*>(event);
    // Qt deletes the posted event after delivery, so a receiver has to copy whatever it keeps
    // beyond the call.
    emit receiveData(report->bytes, uint(report->length));
    return true;
}

bool VrIWBCoordReceiver::sendCommand(std::initializer_list<uchar> bytes)
{
    const FrameCommand command = buildFrameCommand(bytes, int(bytes.size()));
    return SendData(command.bytes, uint(command.length));
}

bool VrIWBCoordReceiver::enableMouseFunc()
{
    return sendCommand({0xFE, 0xCC});
}

bool VrIWBCoordReceiver::disableMouseFunc()
{
    return sendCommand({0xFE, 0xFF});
}

bool VrIWBCoordReceiver::switchToMouseMode()
{
    // The third byte chooses the mode: 08 here, 07 for multi-touch.
    return sendCommand({0xFE, 0xDD, 0x08});
}

bool VrIWBCoordReceiver::switchToMultiTouchMode()
{
    return sendCommand({0xFE, 0xDD, 0x07});
}
