/*
 * Drives the touch frame by commands and their acknowledgements, and sorts the reports it sends by
 * itself into events. Reports enter at postReport: touch, pen tray and hotkey reports are queued
 * for event(), which turns them into signals, while acknowledgements go to m_replies, where
 * exchange waits for them; a pen tray report goes both ways. The int results are 0 for an answered
 * command and 1 for a failure. Readiness, kept in m_deviceReady, comes from a timed probe that
 * asks for the lamp numbers until the frame answers, or from a pen tray report.
 */
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "hotkey/DeviceTimers.h"
#include "hotkey/HidReportEvents.h"
#include "hotkey/MyLog.h"

#include "platform/hid/HidLog.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kFourPointVendorId = 0x1101;
constexpr int kFourPointProductId = 0x0010;
constexpr int kFourPointVersion = 0x4200;
constexpr char kFourPointCollection[] = "Col03";
constexpr uchar kFourPointReportId = 0xFD;
// Byte 1 of a reply that names no command and so acknowledges whichever one is waiting.
constexpr uchar kAnyCommandAck = 0xFE;
constexpr uchar kPenTray = 0xAC;

// The probe looks every 200 ms; without a sign of readiness it asks after 12 looks.
constexpr int kProbeIntervalMs = 200;
constexpr int kProbeLooks = 10;

// The acknowledgement of a command is its byte 1 with its byte 2 plus bit 7 (A1 06 is answered by
// A1 86), for the sub-commands listed; every mode command (A4) is answered by A4 84. A command
// without a row (A2, 04, AB 00, AC) is acknowledged by FD FE alone.
struct AckRow
{
    uchar command;
    uchar replies[5];
    // How many entries of replies are in use. The rest are zero and must stay out of the search,
    // because a byte missing from a short report is read as zero too and would match them.
    int count;
};
constexpr AckRow kAckRows[] = {
    {0xA1, {0x81, 0x82, 0x83, 0x84, 0x86}, 5},
    {0xA3, {0x80, 0x81}, 2},
    {0xA4, {0x84}, 1},
    {0xA5, {0x80}, 1},
    {0xA8, {0x90}, 1},
    {0xAB, {0x81, 0x83, 0x84}, 3},
};

// Null for a command without a row; the callers then accept nothing but the general
// acknowledgement or the pen tray report, which they test before.
const AckRow* ackRow(uchar command)
{
    for (const AckRow& row : kAckRows)
        if (row.command == command)
            return &row;
    return nullptr;
}

bool listed(const AckRow& row, uchar reply)
{
    return std::find(row.replies, row.replies + row.count, reply) != row.replies + row.count;
}

// The bytes of a reply, zero past its end.
uchar replyByte(const QByteArray& reply, int index)
{
    return index < reply.size() ? uchar(reply.at(index)) : uchar(0);
}

int replyLittleEndian16(const QByteArray& reply, int index)
{
    // Low byte first: 80 02 gives 0x0280, which is 640. A reply that ends early gives a smaller
    // number or 0, not an error.
    return replyByte(reply, index) | (replyByte(reply, index + 1) << 8);
}

// One less than the 32 units of a field, so that a zero is left at its end.
constexpr int kTextUnits = 31;

void storeText(char16_t (&field)[32], const QString& text)
{
    // The whole field is cleared first, so nothing of an earlier, longer text remains behind a
    // shorter one. Text beyond 31 units is cut off.
    std::fill(std::begin(field), std::end(field), u'\0');
    const int units = std::min(int(text.size()), kTextUnits);
    for (int i = 0; i < units; ++i)
        field[i] = char16_t(text.at(i).unicode());
}

// Latin-1 text of at most `count` bytes from `from`, up to the first zero byte.
QString latin1Text(const QByteArray& reply, int from, int count)
{
    QByteArray bytes;
    for (int i = from; i < from + count && i < reply.size() && reply.at(i) != '\0'; ++i)
        bytes.append(reply.at(i));
    return QString::fromLatin1(bytes);
}

// One half of the panel layout: the lamp boards' letters as their lamp counts, digits as they
// are, from `at` up to the first zero byte (bytes past 47 count as zero); `at` ends past it.
QString panelLayoutHalf(const QByteArray& reply, int& at)
{
    constexpr int kLastByte = 47;
    QString text;
    // Characters other than A, B, C and the digits are passed over without a trace in the text.
    for (; at <= kLastByte && replyByte(reply, at) != 0; ++at) {
        const char c = char(replyByte(reply, at));
        if (c == 'A')
            text += QLatin1String("64+");
        else if (c == 'B')
            text += QLatin1String("32+");
        else if (c == 'C')
            text += QLatin1String("48+");
        else if (c >= '0' && c <= '9')
            text += QLatin1Char(c);
    }
    // Steps over the zero byte, so that a second call with the same `at` begins at the other half.
    ++at;
    // The letters A and B give "64+32+", which becomes "64+32" here.
    if (text.endsWith(QLatin1Char('+')))
        text.chop(1);
    return text;
}

} // namespace

// Compares position by position: the same nine points in another order are not equal.
bool operator==(const STCALIBRATEDATA9& a, const STCALIBRATEDATA9& b)
{
    for (int i = 0; i < 9; ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y)
            return false;
    return true;
}

QString deviceInfoText(const char16_t (&field)[32])
{
    // Stops at 32 units even without a zero, so a completely filled field is not read past its
    // end.
    int units = 0;
    while (units < 32 && field[units] != u'\0')
        ++units;
    return QString(reinterpret_cast<const QChar*>(field), units);
}

// The lock makes two threads calling at once get the same object. It is never deleted, so the
// pointer stays good until the program ends. Its posted events are delivered in the thread that
// made the first call, unless the object is moved.
VrIWBCoordReceiver4Points* VrIWBCoordReceiver4Points::instance()
{
    static std::mutex s_mutex;
    static VrIWBCoordReceiver4Points* s_instance = nullptr;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_instance)
        s_instance = new VrIWBCoordReceiver4Points;
    return s_instance;
}

VrIWBCoordReceiver4Points::VrIWBCoordReceiver4Points(QObject* parent)
    : VrUsbHidWrapper(parent)
{
    setCollection(QLatin1String(kFourPointCollection));
    // Queued connections look up their argument types by name, so these must be registered before
    // the signals can carry them from one thread to another.
    qRegisterMetaType<EHOTKEYSTATUSC>("EHOTKEYSTATUSC");
    qRegisterMetaType<STPOINTC>("STPOINTC");
    qRegisterMetaType<STPENSTATUSC>("STPENSTATUSC");
}

VrIWBCoordReceiver4Points::~VrIWBCoordReceiver4Points()
{
    stopTimers();
    // The threads read this object's buffers: they end before its members go.
    shutdown();
}

void VrIWBCoordReceiver4Points::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = kFourPointVendorId;
    productId = kFourPointProductId;
    version = kFourPointVersion;
}

uint VrIWBCoordReceiver4Points::getWriteBuffer(uchar** buffer)
{
    *buffer = m_output;
    return kReportLength;
}

bool VrIWBCoordReceiver4Points::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    // The frame's firmware versions differ: only vendor and product are compared.
    if (byAttributes)
        return device.vendorId == kFourPointVendorId && device.productId == kFourPointProductId;
    return pathNamesIdentity(device.path);
}

QString VrIWBCoordReceiver4Points::interfacePath(const QString& devicePath)
{
    // A path with &col01 and &0000 becomes one with &col03 and &0002; one that already names the
    // third collection has nothing to replace.
    return rewritePath(devicePath, {{"&col01", "&col03"}, {"&0000", "&0002"}});
}

bool VrIWBCoordReceiver4Points::openReadWrite()
{
    m_readPath = interfacePath(devicePath());
    m_writePath = m_readPath;
    qCInfo(lcHid).noquote() << "Open Device :" << '"' + m_readPath + '"';
    return openPaths(m_readPath, m_writePath);
}

// More than a query: besides the base class's search it drops the readiness reached so far and
// starts the probe from its first look. The probe starts even when nothing was found, since its
// last step tests the connection again.
bool VrIWBCoordReceiver4Points::isConnected()
{
    const bool found = VrUsbHidWrapper::isConnected();
    m_deviceReady = false;
    stopTimers();
    m_probeCount = 0;
    m_probeTimerId = deviceTimers().start(this, kProbeIntervalMs);
    return found;
}

void VrIWBCoordReceiver4Points::onDeviceChanged(bool bConnected, const Platform::HidNotification& pdbi)
{
    if (pdbi.deviceType != Platform::HidNotificationInterface || !pathNamesIdentity(pdbi.name))
        return;
    // Only the third collection's own instance is acted on; the frame's other collections come
    // and go with it.
    if (!pdbi.name.contains(QLatin1String("&col03"), Qt::CaseInsensitive)
        || !pdbi.name.contains(QLatin1String("&0002"), Qt::CaseInsensitive))
        return;
    if (bConnected) {
        setDevicePath(pdbi.name);
        qCInfo(lcHid) << "My Device Connected.";
        // Searches for the frame and sets the probe going in one call. The arrival is announced at
        // once, while deviceReadyChanged follows only when the frame has answered.
        if (isConnected())
            emit myDeviceConnectionChanged(true);
        return;
    }
    // Another frame of the same kind going leaves this one open.
    if (connectedNow() && pdbi.name.compare(devicePath(), Qt::CaseInsensitive) != 0)
        return;
    qCInfo(lcHid) << "My Device Disconnected.";
    // The receivers still see the frame open while they hear of its departure.
    emit myDeviceConnectionChanged(false);
    // A timer still running needs no stop here: probeTick and retryTick test connectedNow before
    // they ask the frame, and end by themselves when it is gone.
    closeDriver();
    m_deviceReady = false;
    emit deviceReadyChanged(false);
}

void VrIWBCoordReceiver4Points::stopTimers()
{
    stopTimer(m_probeTimerId);
    stopTimer(m_retryTimerId);
}

// Takes the id by reference to set it back to -1, which stands for no timer; a second call then
// does nothing.
void VrIWBCoordReceiver4Points::stopTimer(int& id)
{
    if (id != -1)
        deviceTimers().stop(this, id);
    id = -1;
}

void VrIWBCoordReceiver4Points::timerEvent(QTimerEvent* event)
{
    if (m_probeTimerId != -1 && event->timerId() == m_probeTimerId)
        probeTick();
    else if (m_retryTimerId != -1 && event->timerId() == m_retryTimerId)
        retryTick();
}

void VrIWBCoordReceiver4Points::announceReady(const char* line)
{
    qCInfo(lcHid) << line;
    MyLog::instance()->write(QStringLiteral("Four-point touch frame: %1").arg(QLatin1String(line)));
    // Set before the signal goes out, so code run by the signal already finds the frame ready.
    m_deviceReady = true;
    emit deviceReadyChanged(true);
}

void VrIWBCoordReceiver4Points::probeTick()
{
    qCDebug(lcHid) << "device is ready:" << (m_deviceReady ? "true" : "false") << "nTimes:" << m_probeCount;
    // The counts 0 to 10 pass this test, so eleven ticks only count and the twelfth asks the
    // frame, about 2.4 s after the start. A pen tray report in the meantime sets m_deviceReady,
    // and the next tick asks without waiting for the rest.
    if (!m_deviceReady && m_probeCount <= kProbeLooks) {
        ++m_probeCount;
        return;
    }
    // The probe asks once, whatever comes of it; further attempts belong to the retry timer.
    stopTimer(m_probeTimerId);
    if (connectedNow()) {
        qCDebug(lcHid) << "try to receive data...";
        int x = 0;
        int y = 0;
        // Only the fact of an answer counts here; the numbers are dropped. The call can hold this
        // thread until the reply wait runs out.
        if (connectedNow() && getLampNumber(x, y) == 0) {
            announceReady("receive data OK, device is ready.");
        } else {
            qCDebug(lcHid) << "receive data failed, start timer to try to receive data.";
            stopTimer(m_retryTimerId);
            m_retryTimerId = deviceTimers().start(this, kProbeIntervalMs);
        }
    }
    // While this is false, a pen tray report still marks the frame ready in event() but emits no
    // deviceReadyChanged.
    m_readyOnPenStatus = false;
    m_probeCount = 0;
}

void VrIWBCoordReceiver4Points::retryTick()
{
    if (!connectedNow()) {
        stopTimer(m_retryTimerId);
        return;
    }
    qCDebug(lcHid) << "try to receive data repeatly...";
    int x = 0;
    int y = 0;
    // Without an answer the timer keeps running and the next tick asks again, for as long as the
    // frame stays connected; there is no limit on the attempts.
    if (getLampNumber(x, y) != 0)
        return;
    stopTimer(m_retryTimerId);
    announceReady("receive data OK after repeatly, device is ready.");
}

VrIWBCoordReceiver4Points::ReportKind VrIWBCoordReceiver4Points::classifyReport(const uchar* report, int length)
{
    if (length < 2 || report[0] != kFourPointReportId)
        return ReportKind::Dropped;
    // A touch report is known by its first contact's status.
    if (report[1] == 0x00 || report[1] == 0x07)
        return ReportKind::Touch;
    if (report[1] == kPenTray)
        return ReportKind::PenTray;
    // Bytes past the end are read as zero, so a report of only two bytes can be classified without
    // reaching beyond it.
    const auto at = [&](int index) { return index < length ? report[index] : uchar(0); };
    // AB 02 is the frame's own hotkey message, not an answer: the AB row does not list 02, so it
    // has to be picked out before the table is asked. Bytes 3 and 4 tell a zone's status (0A 00)
    // from a calibration point (0A 01).
    if (report[1] == 0xAB && at(2) == 0x02) {
        if (at(3) == 0x0A && at(4) == 0x00)
            return ReportKind::HotkeyStatus;
        if (at(3) == 0x0A && at(4) == 0x01)
            return ReportKind::HotkeyCalPoint;
        return ReportKind::Dropped;
    }
    if (report[1] == kAnyCommandAck)
        return ReportKind::Acknowledgement;
    // FD A1 86 is in the table and passes; FD A1 85 is not and is dropped. Whether the report
    // answers the command now waiting is left to acknowledges.
    const AckRow* row = ackRow(report[1]);
    return row && listed(*row, at(2)) ? ReportKind::Acknowledgement : ReportKind::Dropped;
}

// Tests a report against the one command being waited for, whereas classifyReport asks only
// whether it could answer some command.
bool VrIWBCoordReceiver4Points::acknowledges(uchar command1, uchar command2, const uchar* report, int length)
{
    if (length < 2 || report[0] != kFourPointReportId)
        return false;
    if (report[1] == kAnyCommandAck)
        return true;
    // The pen tray command has no row: the tray's report is its answer, and one the frame happens
    // to send by itself during the wait counts as well.
    if (command1 == kPenTray)
        return report[1] == kPenTray;
    const AckRow* row = ackRow(command1);
    // A command without a row is answered only by FD FE, accepted above. A report of two bytes has
    // no byte 2 to compare.
    if (!row || report[1] != command1 || length < 3)
        return false;
    // A8 10 expects 90 and AB 03 expects 83, but A4 expects 84 whatever its byte 2 is.
    const uchar expected = command1 == 0xA4 ? uchar(0x84) : uchar(command2 | 0x80);
    // The table has the last word: AB 00 would expect 80, which its row does not list, so that
    // command is left with FD FE alone.
    return report[2] == expected && listed(*row, expected);
}

STPENSTATUSC VrIWBCoordReceiver4Points::penSlotStates(const uchar* report)
{
    // Bytes 5 to 10 stand for one slot each, zero giving 1 and any other value 2: 00 00 01 00 00
    // 00 becomes 1 1 2 1 1 1. No length is taken, so the buffer must hold at least 11 bytes.
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = report[5 + slot] == 0 ? 1 : 2;
    return status;
}

void VrIWBCoordReceiver4Points::postReport(const uchar* data, int length)
{
    // A copy of its own: the read buffer holds the tail of an earlier, longer report.
    uchar report[kReportLength] = {};
    // A report longer than the buffer is cut to fit, and a negative length counts as an empty
    // report, which is then dropped.
    const int count = std::clamp(length, 0, kReportLength);
    std::copy_n(data, count, report);
    const auto post = [&](int type) { QCoreApplication::postEvent(this, new RecvCoordDataEvent(type, report, count)); };
    switch (classifyReport(report, count)) {
    case ReportKind::Touch:
        qCDebug(lcHid).noquote() << "Received data: " << '"' + hexText(report, count) + '"';
        post(kRecvCoordDataEventType);
        break;
    case ReportKind::PenTray:
        post(kRecvPenTrayEventType);
        // getPenStatus may be waiting for just this report. For any other waiting command
        // acknowledges refuses it, so offering it does no harm.
        m_replies.offer(report, count);
        break;
    case ReportKind::HotkeyStatus:
        post(kRecvHotkeyStatusEventType);
        break;
    case ReportKind::HotkeyCalPoint:
        post(kRecvHotkeyCalPointEventType);
        break;
    case ReportKind::Acknowledgement:
        // Goes straight to the waiter and not through the event queue: exchange holds its caller's
        // thread while it waits, and an event queued for that same thread would be delivered only
        // after the wait was over.
        m_replies.offer(report, count);
        break;
    case ReportKind::Dropped:
        break;
    }
}

bool VrIWBCoordReceiver4Points::event(QEvent* event)
{
    const int type = int(event->type());
    // Takes the report events as one range of numbers, from the touch event to the calibration
    // point event. The default branch below relies on this: a new type numbered inside the range
    // would be handled there as a calibration point unless it gets its own case.
    if (type < kRecvCoordDataEventType || type > kRecvHotkeyCalPointEventType)
        return VrUsbHidWrapper::event(event);
    auto* report = static_cast<RecvCoordDataEvent*>(event);
    const uchar* bytes = report->bytes;
    switch (type) {
    case kRecvCoordDataEventType:
        emit receiveData(report->bytes, uint(report->length));
        break;
    case kRecvPenTrayEventType: {
        const STPENSTATUSC status = penSlotStates(bytes);
        qCInfo(lcHid) << "receive pen status, device is ready.";
        // A frame that reports by itself counts as ready, even if no probe has been answered yet.
        m_deviceReady = true;
        if (m_readyOnPenStatus)
            emit deviceReadyChanged(true);
        emit recvPenStatus(status);
        break;
    }
    case kRecvHotkeyStatusEventType:
        // Byte 7 is zero for a zone that is not enabled; its report is logged and goes no further.
        // Otherwise byte 5 is passed on as the status and byte 6 as the zone's index.
        if (bytes[7] != 0) {
            qCDebug(lcHid) << "recv hotkey status:" << bytes[5] << "index:" << bytes[6];
            emit recvHotkeyInfo(EHOTKEYSTATUSC(bytes[5]), bytes[6]);
        } else {
            qCDebug(lcHid).nospace() << "recv hotkey index:" << bytes[6] << " not enabled...";
        }
        break;
    default: {
        STPOINTC point;
        // The casts take the coordinates as unsigned, 0 to 65535.
        point.x = quint16(littleEndian16(bytes + 6));
        point.y = quint16(littleEndian16(bytes + 8));
        emit recvHotKeyCalPoint(EHOTKEYSTATUSC(bytes[5]), point);
        break;
    }
    }
    return true;
}

// Waits for the reply that m_replies was last armed for, so it makes sense only after arm;
// exchange keeps that order. 0 means the reply came, 1 that the time ran out.
int VrIWBCoordReceiver4Points::readInputReport(QByteArray* reply)
{
    if (m_replies.wait(kReplyWaitMs, reply)) {
        qCDebug(lcHid) << "readInputReport OK.....";
        return 0;
    }
    qCDebug(lcHid) << "readInputReport time out.....";
    return 1;
}

int VrIWBCoordReceiver4Points::exchange(const FrameCommand& command, QByteArray* reply)
{
    // Taken out as values, so that the test armed below holds its own copies and does not depend
    // on how long the command lives.
    const uchar command1 = command.bytes[1];
    const uchar command2 = command.bytes[2];
    // Armed before the command goes out: a reply that came earlier answers nothing.
    m_replies.arm([command1, command2](const uchar* report, int length) {
        return acknowledges(command1, command2, report, length);
    });
    // The previous command's acknowledgement can come before its write has finished.
    waitForSendDone(kReplyWaitMs);
    // Success is judged by the reply alone: a command that could not be written shows up as a
    // timeout.
    SendData(command.bytes, uint(command.length));
    return readInputReport(reply);
}

int VrIWBCoordReceiver4Points::exchange(std::initializer_list<uchar> bytes, int length, QByteArray* reply)
{
    return exchange(buildFrameCommand(bytes, length), reply);
}

// Returns 1 at once when no frame is connected, which spares the caller the full reply wait. The
// result does not tell this case from a missing reply.
int VrIWBCoordReceiver4Points::exchangeIfConnected(std::initializer_list<uchar> bytes, int length, QByteArray* reply)
{
    return connectedNow() ? exchange(bytes, length, reply) : 1;
}

// Sends the steps in order, each one only after the step before it was acknowledged, and ends at
// the first failure. Steps already acknowledged stay in force; nothing is undone.
int VrIWBCoordReceiver4Points::exchangeSteps(std::initializer_list<FrameCommand> steps)
{
    for (const FrameCommand& step : steps)
        if (exchange(step) != 0)
            return 1;
    return 0;
}

// Written without waiting for the acknowledgement, unlike setModeOne, which sends the same A4
// command with another byte 5. The result therefore tells about the sending, not about the frame's
// answer. FF in byte 5 switches the function on, CC off.
bool VrIWBCoordReceiver4Points::enableMouseFunc()
{
    const FrameCommand command = buildFrameCommand({0xFD, 0xA4, 0x00, 0x00, 0x00, 0xFF}, 6);
    return SendData(command.bytes, uint(command.length));
}

bool VrIWBCoordReceiver4Points::disableMouseFunc()
{
    const FrameCommand command = buildFrameCommand({0xFD, 0xA4, 0x00, 0x00, 0x00, 0xCC}, 6);
    return SendData(command.bytes, uint(command.length));
}

int VrIWBCoordReceiver4Points::setModeOne()
{
    return exchangeIfConnected({0xFD, 0xA4, 0x00, 0x00, 0x00, 0x01}, 6);
}

// The outputs are written only when the frame answered. Besides getting the counts, this is the
// question by which the probe finds out whether the frame is ready.
int VrIWBCoordReceiver4Points::getLampNumber(int& x, int& y)
{
    QByteArray reply;
    if (exchangeIfConnected({0xFD, 0xA5}, 3, &reply) != 0)
        return 1;
    x = replyLittleEndian16(reply, 6);
    y = replyLittleEndian16(reply, 8);
    return 0;
}

// Byte 5 switches the zones on (01) or off (00); both forms are acknowledged by AB 83 or FD FE.
int VrIWBCoordReceiver4Points::openHotkeys()
{
    return exchangeIfConnected({0xFD, 0xAB, 0x03, 0x00, 0x00, 0x01}, 6);
}

int VrIWBCoordReceiver4Points::closeHotkeys()
{
    return exchangeIfConnected({0xFD, 0xAB, 0x03, 0x00, 0x00, 0x00}, 6);
}

int VrIWBCoordReceiver4Points::setHotkeyInfo(int index, const HotKeyInfo& info)
{
    // The exchange used below does not test the connection itself, so it is done here before the
    // command is filled in.
    if (!connectedNow())
        return 1;
    FrameCommand command = buildFrameCommand({0xFD, 0xAB, 0x00, 0x00, 0x00, 0x01, uchar(index), info.enabled ? uchar(1) : uchar(0)}, 16);
    // The frame counts 32 zone units a lamp. Edges can be negative (the default zones' lowest
    // reach below the frame's edge): multiplied, not shifted, and sent as their low 16 bits.
    const int edges[4] = {info.left, info.top, info.right, info.bottom};
    // The four edges fill bytes 8 to 15, low byte first: a left edge of 10 goes out as 320, bytes
    // 40 01, and a top edge of -1 as -32, bytes E0 FF.
    for (int i = 0; i < 4; ++i)
        putLittleEndian16(command.bytes + 8 + 2 * i, edges[i] * 32);
    return exchange(command);
}

int VrIWBCoordReceiver4Points::getHotkeyInfo(int index, HotKeyInfo& info)
{
    // The caller's info is written only after a reply; on failure it keeps what it held.
    QByteArray reply;
    if (exchangeIfConnected({0xFD, 0xAB, 0x01, 0x00, 0x00, uchar(index)}, 6, &reply) != 0)
        return 1;
    info.enabled = replyByte(reply, 7) != 0;
    info.left = replyLittleEndian16(reply, 8);
    info.top = replyLittleEndian16(reply, 10);
    info.right = replyLittleEndian16(reply, 12);
    info.bottom = replyLittleEndian16(reply, 14);
    qCDebug(lcHid) << "iIndex:" << index << "Enabled:" << (info.enabled ? "true" : "false") << "l,t,r,b:" << info.left
                  << info.top << info.right << info.bottom;
    return 0;
}

int VrIWBCoordReceiver4Points::startHotkeyCalibration()
{
    return exchangeIfConnected({0xFD, 0xAB, 0x04, 0x00, 0x00, 0x01}, 6);
}

int VrIWBCoordReceiver4Points::stopHotkeyCalibration()
{
    return exchangeIfConnected({0xFD, 0xAB, 0x04, 0x00, 0x00, 0x00}, 6);
}

int VrIWBCoordReceiver4Points::getPenStatus(STPENSTATUSC& status)
{
    QByteArray reply;
    if (exchangeIfConnected({0xFD, kPenTray, 0x01}, 3, &reply) != 0)
        return 1;
    // FD FE carries no slot states: the tray's own report, which reaches the board by itself,
    // tells them.
    if (replyByte(reply, 1) != kPenTray)
        return 1;
    // penSlotStates reads up to byte 10 whatever the reply's length, so the reply is copied into a
    // zeroed buffer first. A slot missing from a short reply then comes out as 1.
    uchar report[kReportLength] = {};
    std::copy_n(reinterpret_cast<const uchar*>(reply.constData()), std::min(int(reply.size()), kReportLength), report);
    status = penSlotStates(report);
    return 0;
}

// Fills info from four exchanges in turn. The first that fails ends the method with 1 and leaves
// the fields read before it already overwritten, so info is complete only when the result is 0.
int VrIWBCoordReceiver4Points::getDeviceInfo(DEVICEINFOEXC& info)
{
    QByteArray reply;
    if (exchangeIfConnected({0xFD, 0xA3}, 3, &reply) != 0)
        return 1;
    info.checkSum = replyLittleEndian16(reply, 8);
    info.maxTouchPoints = replyByte(reply, 11);
    // The one two-byte value here with its high byte first: 11 01 gives 0x1101, while the
    // product's bytes 10 00 in the next line give 0x0010.
    info.vendorId = (replyByte(reply, 18) << 8) | replyByte(reply, 19);
    info.productId = replyLittleEndian16(reply, 20);
    info.versionFirst = replyLittleEndian16(reply, 22);
    // The second half of the version lies behind the 20 bytes of the compile time, which take up
    // bytes 26 to 45.
    info.versionSecond = replyLittleEndian16(reply, 46);
    const QString compileTime = latin1Text(reply, 26, 20);
    storeText(info.compileTimeText, compileTime);
    // Pads with zeros to four capital hex digits, so 0x10 is logged as 0010.
    const auto hex4 = [](int value) { return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper(); };
    qCDebug(lcHid).noquote() << "Compile Time:" << '"' + compileTime + '"';
    qCDebug(lcHid).noquote() << "checkSum:" << '"' + hex4(info.checkSum) + '"';
    qCDebug(lcHid).noquote() << "vidPid:" << '"' + hex4(info.vendorId) + hex4(info.productId) + '"';
    qCDebug(lcHid).noquote() << "version:" << '"' + hex4(info.versionFirst) + hex4(info.versionSecond) + '"';
    qCDebug(lcHid) << "max point number:" << info.maxTouchPoints;

    // The first exchange has tested the connection; a frame lost since then shows as a missing
    // reply.
    if (exchange({0xFD, 0xA3, 0x01}, 3, &reply) != 0)
        return 1;
    // The length byte is the frame's word: no more than the report holds after byte 5.
    constexpr int kModelFrom = 5;
    const QString model = latin1Text(reply, kModelFrom, std::min(int(replyByte(reply, 3)), kReportLength - kModelFrom));
    storeText(info.modelText, model);
    qCDebug(lcHid).noquote() << "Model NO.:" << '"' + deviceInfoText(info.modelText) + '"';

    // The same question as in getLampNumber, asked directly because the panel layout is read from
    // this reply as well, from byte 16 on.
    if (exchange({0xFD, 0xA5}, 3, &reply) != 0)
        return 1;
    info.lampCountX = replyLittleEndian16(reply, 6);
    info.lampCountY = replyLittleEndian16(reply, 8);
    qCDebug(lcHid).nospace() << "lamp no X,y=" << info.lampCountX << ", " << info.lampCountY;
    int at = 16;
    // The two calls must stay in this order, as the first moves `at` to where the second begins.
    // With the bytes A, 0, B, 0 from byte 16 on, the first ends at 18 and the text becomes
    // [X:64,Y:32].
    QString layout = QStringLiteral("[X:") + panelLayoutHalf(reply, at);
    layout += QStringLiteral(",Y:") + panelLayoutHalf(reply, at) + QLatin1Char(']');
    storeText(info.panelLayoutText, layout);
    qCDebug(lcHid).noquote() << "Pin ban:" << '"' + deviceInfoText(info.panelLayoutText) + '"';

    if (exchange({0xFD, 0xA8, 0x10}, 3, &reply) != 0)
        return 1;
    // Single bytes this time, although the lamp counts were read as two-byte values at the same
    // places.
    info.a8ValueX = replyByte(reply, 6);
    info.a8ValueY = replyByte(reply, 8);
    // Each value is padded to two decimal digits, so 5 and 12 are logged as 0512.
    qCDebug(lcHid).noquote() << "amp x, y= "
                            << QStringLiteral("\"%1%2\"").arg(info.a8ValueX, 2, 10, QLatin1Char('0'))
                                   .arg(info.a8ValueY, 2, 10, QLatin1Char('0'));
    return 0;
}
