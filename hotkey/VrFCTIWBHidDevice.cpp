#include "hotkey/VrFCTIWBHidDevice.h"

#include "hotkey/FrameCommand.h"
#include "hotkey/HidReportEvents.h"

#include "platform/hid/HidLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kFctVendorId = 0x28E1;
constexpr int kFctProductId = 0xB006;
constexpr int kFctVersion = 0x0000;
constexpr char kFrameCollection[] = "Col02";
constexpr char kFirstInterface[] = "&mi_00";
constexpr char kPentrayCollection[] = "&mi_00&col04";
constexpr uchar kFrameReportId = 0xA1;
constexpr uchar kPentrayReport[3] = {0xA3, 0x55, 0xA1};

// The default zone tables: 24 zones of 426 by 568 frame units in two columns of twelve, 574 units
// apart, written as four pages of up to seven records (x, y, width, height, little-endian).
struct ZoneTable
{
    int inches;
    int leftX;
    int rightX;
    int firstY;
};
constexpr ZoneTable k79InchTable = {79, 163, 11356, 856};
constexpr ZoneTable k82InchTable = {82, 272, 11861, 948};
constexpr int kZonesPerColumn = 12;
constexpr int kZoneStep = 574;
constexpr int kZoneWidth = 426;
constexpr int kZoneHeight = 568;
constexpr int kZonePages = 4;
constexpr int kRecordsPerPage = 7;
constexpr int kRecordLength = 8;
constexpr int kFirstRecordAt = 8;

FrameCommand zoneTablePage(const ZoneTable& table, int page)
{
    FrameCommand command = buildFrameCommand(
        {kFrameReportId, 0x55, 0x64, 0xFF, uchar(VrFCTIWBHidDevice::kZoneCount), 0x00, uchar(page), uchar(kZonePages)},
        FrameCommand::kReportLength);
    for (int slot = 0; slot < kRecordsPerPage; ++slot) {
        const int record = (page - 1) * kRecordsPerPage + slot;
        if (record >= VrFCTIWBHidDevice::kZoneCount)
            break;
        const int column = record / kZonesPerColumn;
        const int row = record % kZonesPerColumn;
        uchar* at = command.bytes + kFirstRecordAt + kRecordLength * slot;
        putLittleEndian16(at, column == 0 ? table.leftX : table.rightX);
        putLittleEndian16(at + 2, table.firstY + kZoneStep * row);
        putLittleEndian16(at + 4, kZoneWidth);
        putLittleEndian16(at + 6, kZoneHeight);
    }
    return command;
}

// The calibration targets in 1/4096 of the screen: 15 % and 85 % of 4096, truncated.
constexpr int kTargets[4][2] = {{614, 614}, {3481, 614}, {3481, 3481}, {614, 3481}};
constexpr int kCalibrationUnit = 4096;

// The sums of the fit are exact integers; 128 bits hold them for any point a caller can pass.
using Exact = __int128;

Exact determinant(const Exact m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Solves the normal equations by Cramer's rule for the right-hand side `rhs`.
void solve(const Exact matrix[3][3], const Exact rhs[3], Exact det, long double out[3])
{
    for (int column = 0; column < 3; ++column) {
        Exact replaced[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                replaced[r][c] = c == column ? rhs[r] : matrix[r][c];
        out[column] = static_cast<long double>(determinant(replaced)) / static_cast<long double>(det);
    }
}

} // namespace

VrFCTIWBHidDevice* VrFCTIWBHidDevice::instance()
{
    static std::mutex s_mutex;
    static VrFCTIWBHidDevice* s_instance = nullptr;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_instance)
        s_instance = new VrFCTIWBHidDevice;
    return s_instance;
}

VrFCTIWBHidDevice::VrFCTIWBHidDevice(QObject* parent)
    : VrUsbHidWrapper(parent)
{
    setCollection(QLatin1String(kFrameCollection));
    // A command is on the wire when SendData returns: the zone pages go out back to back.
    setSynchronousWrites(true);
    qRegisterMetaType<STPENSTATUSC>("STPENSTATUSC");
}

VrFCTIWBHidDevice::~VrFCTIWBHidDevice()
{
    // The threads read this object's members: they end before the members go.
    shutdown();
}

bool VrFCTIWBHidDevice::initDevice()
{
    VrUsbHidWrapper::initDevice();
    if (!m_pentrayThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_pentrayMutex);
            m_pentrayStop = false;
        }
        m_pentrayThread = std::thread([this] { pentrayLoop(); });
    }
    return true;
}

void VrFCTIWBHidDevice::shutdown()
{
    closePentray();
    {
        std::lock_guard<std::mutex> lock(m_pentrayMutex);
        m_pentrayStop = true;
    }
    m_pentrayWake.notify_all();
    if (m_pentrayThread.joinable())
        m_pentrayThread.join();
    VrUsbHidWrapper::shutdown();
}

void VrFCTIWBHidDevice::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = kFctVendorId;
    productId = kFctProductId;
    version = kFctVersion;
}

uint VrFCTIWBHidDevice::getWriteBuffer(uchar** buffer)
{
    *buffer = m_output;
    return kReportLength;
}

bool VrFCTIWBHidDevice::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    if (!device.path.contains(QLatin1String(kFirstInterface), Qt::CaseInsensitive))
        return false;
    // The version is not compared: the frames' firmware versions differ.
    const bool match = byAttributes ? device.vendorId == kFctVendorId && device.productId == kFctProductId
                                    : pathNamesIdentity(device.path);
    if (match)
        qCInfo(lcHid).noquote() << "dev path:" << '"' + device.path + '"';
    return match;
}

bool VrFCTIWBHidDevice::attributesOf(const QString& path, Platform::HidDeviceInfo& device)
{
    const QList<Platform::HidDeviceInfo> present = Platform::hidBackend().enumerate();
    for (const Platform::HidDeviceInfo& candidate : present) {
        if (candidate.path.compare(path, Qt::CaseInsensitive) == 0) {
            device = candidate;
            return true;
        }
    }
    return false;
}

bool VrFCTIWBHidDevice::isConnected()
{
    closeDriver();
    closePentray();
    const QList<Platform::HidDeviceInfo> devices = Platform::hidBackend().enumerate();
    for (const Platform::HidDeviceInfo& device : devices) {
        qCDebug(lcHid).noquote() << '"' + device.path + '"';
        if (openPentray(device))
            continue;
        // Every collection is looked at: the pen tray's may come after the frame's.
        if (compareUsbID(device, true) && device.path.contains(QLatin1String(kFrameCollection), Qt::CaseInsensitive)) {
            setDevicePath(device.path);
            m_versionNumber = device.version;
            qCInfo(lcHid).noquote() << "find fct device: " << '"' + device.path + '"';
            openReadWrite();
        }
    }
    return connectedNow();
}

bool VrFCTIWBHidDevice::openForPentray(const QString& path)
{
    Platform::HidDeviceInfo device;
    device.path = path;
    if (!path.contains(QLatin1String(kPentrayCollection), Qt::CaseInsensitive))
        return false;
    // The identity is that of the collection present under the path.
    if (!attributesOf(path, device)) {
        qCInfo(lcHid).noquote() << "===dev path:" << '"' + path + '"' << "is not present";
        return false;
    }
    return openPentray(device);
}

bool VrFCTIWBHidDevice::openPentray(const Platform::HidDeviceInfo& device)
{
    if (!device.path.contains(QLatin1String(kFirstInterface), Qt::CaseInsensitive)
        || !device.path.contains(QLatin1String(kPentrayCollection), Qt::CaseInsensitive))
        return false;
    qCInfo(lcHid).noquote() << "===dev path:" << '"' + device.path + '"';
    if (device.vendorId != kFctVendorId || device.productId != kFctProductId)
        return false;
    closePentray();
    m_pentrayOpen = true;
    QString error;
    std::shared_ptr<Platform::IHidConnection> read = Platform::hidBackend().open(device.path, false, &error);
    if (read) {
        qCInfo(lcHid) << "Open the PENTRAY for Read , Done.";
    } else {
        qCInfo(lcHid) << "Open the PENTRAY for Read, Failed.";
        qCWarning(lcHid).noquote() << "Cannot open" << device.path << ":" << error;
    }
    {
        std::lock_guard<std::mutex> lock(m_pentrayMutex);
        m_pentrayRead = std::move(read);
        m_pentrayFailed = nullptr;
    }
    m_pentrayWake.notify_all();
    return true;
}

void VrFCTIWBHidDevice::closePentray()
{
    std::shared_ptr<Platform::IHidConnection> read;
    {
        std::unique_lock<std::mutex> lock(m_pentrayMutex);
        m_pentrayOpen = false;
        read = std::move(m_pentrayRead);
        if (read)
            read->close();
        // No read may still run on the connection that is about to go.
        m_pentrayWake.wait(lock, [this] { return !m_pentrayBusy; });
        m_pentrayFailed = nullptr;
    }
    if (read)
        qCInfo(lcHid) << "Closed the Device";
}

void VrFCTIWBHidDevice::onDeviceChanged(bool arrived, const Platform::HidNotification& notification)
{
    const QString& path = notification.name;
    Platform::HidDeviceInfo byPath;
    byPath.path = path;
    const auto has = [&path](const char* part) { return path.contains(QLatin1String(part), Qt::CaseInsensitive); };
    if (arrived) {
        if (openForPentray(path))
            return;
        // The frame's other collections come and go with it: only the frame collection's own
        // instance is acted on.
        if (!compareUsbID(byPath, false) || !has("&col02") || !has("&0001") || !has(kFirstInterface))
            return;
        qCInfo(lcHid) << "FCT Device Connected.";
        // Opened as the enumeration lists it, whose attributes give the version.
        Platform::HidDeviceInfo present;
        const bool listed = attributesOf(path, present);
        setDevicePath(listed ? present.path : path);
        if (!openReadWrite())
            return;
        if (listed && compareUsbID(present, true))
            m_versionNumber = present.version;
        emit myDeviceConnectionChanged(true);
        return;
    }
    // The pen tray's collection going alone closes nothing: the frame going takes it along.
    if (!compareUsbID(byPath, false) || !has("&col02") || !has("&0001"))
        return;
    qCInfo(lcHid) << "FCT Device Disconnected.";
    // The receivers still see the frame open while they hear of its departure.
    emit myDeviceConnectionChanged(false);
    closeDriver();
    closePentray();
}

VrFCTIWBHidDevice::ReportKind VrFCTIWBHidDevice::classifyReport(const uchar* report, int length)
{
    if (length < 1 || report[0] != kFrameReportId)
        return ReportKind::Dropped;
    const auto at = [&](int index) { return index < length ? report[index] : uchar(0); };
    if (at(1) == 0xFF && at(2) == 0xFF && at(3) == 0xFF && at(4) == 0xFF)
        return ReportKind::ZoneTouch;
    return ReportKind::Reply;
}

STPENSTATUSC VrFCTIWBHidDevice::penSlotStates(uchar slotBits)
{
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = (slotBits & (1 << slot)) ? 2 : 1;
    return status;
}

void VrFCTIWBHidDevice::postReport(const uchar* data, int length)
{
    // A copy of its own: the read buffer holds the tail of an earlier, longer report.
    uchar report[kReportLength] = {};
    const int count = std::clamp(length, 0, kReportLength);
    std::copy_n(data, count, report);
    switch (classifyReport(report, count)) {
    case ReportKind::ZoneTouch:
        QCoreApplication::postEvent(this, new RecvDataEvent(kRecvFctHotkeyEventType, report, count));
        break;
    case ReportKind::Reply:
        m_replies.offer(report, count);
        break;
    case ReportKind::Dropped:
        break;
    }
}

void VrFCTIWBHidDevice::pentrayLoop()
{
    uchar report[kReportLength];
    std::unique_lock<std::mutex> lock(m_pentrayMutex);
    for (;;) {
        m_pentrayWake.wait(lock, [this] {
            return m_pentrayStop || (m_pentrayRead && m_pentrayRead.get() != m_pentrayFailed);
        });
        if (m_pentrayStop)
            return;
        std::shared_ptr<Platform::IHidConnection> read = m_pentrayRead;
        m_pentrayBusy = true;
        lock.unlock();
        std::fill(std::begin(report), std::end(report), uchar(0));
        const int length = read->read(report, kReportLength);
        if (length > 0) {
            qCDebug(lcHid).noquote() << QString::asprintf("len:%d, FCT:::%02x %02x %02x %02x", length, report[0],
                                                         report[1], report[2], report[3]);
            if (length >= 3 && std::equal(std::begin(kPentrayReport), std::end(kPentrayReport), report))
                QCoreApplication::postEvent(this, new RecvDataEvent(kRecvFctPentrayEventType, report, length));
        }
        lock.lock();
        m_pentrayBusy = false;
        // A connection that ended by itself (the frame went) is not read again until reopened.
        if (length <= 0 && m_pentrayRead == read)
            m_pentrayFailed = read.get();
        m_pentrayWake.notify_all();
    }
}

bool VrFCTIWBHidDevice::event(QEvent* event)
{
    const int type = int(event->type());
    if (type != kRecvFctHotkeyEventType && type != kRecvFctPentrayEventType)
        return VrUsbHidWrapper::event(event);
    const uchar* bytes = static_cast<RecvDataEvent*>(event)->bytes;
    if (type == kRecvFctPentrayEventType) {
        qCDebug(lcHid) << "value:" << bytes[3];
        emit recvPenStatus(penSlotStates(bytes[3]));
        return true;
    }
    const int zoneNumber = bytes[5];
    // Only the default tables' zones: another number would reach the board as a function of
    // some other zone (0 as the hotkey 4109).
    if (zoneNumber < 1 || zoneNumber > kZoneCount) {
        qCWarning(lcHid) << "FCT hotkey zone" << zoneNumber << "is none of the frame's zones 1 -" << kZoneCount
                         << "; dropped";
        return true;
    }
    emit recvHotkeyInfo(zoneNumber - 1);
    return true;
}

int VrFCTIWBHidDevice::readInputReport(QByteArray* reply)
{
    if (m_replies.wait(kReplyWaitMs, reply)) {
        qCDebug(lcHid) << "readInputReport OK.....";
        return 0;
    }
    qCWarning(lcHid) << "readInputReport time out.....";
    return 1;
}

bool VrFCTIWBHidDevice::sendCommand(std::initializer_list<uchar> bytes)
{
    const FrameCommand command = buildFrameCommand(bytes, int(bytes.size()));
    return SendData(command.bytes, uint(command.length));
}

bool VrFCTIWBHidDevice::startCalibration()
{
    return sendCommand({kFrameReportId, 0x55, 0x55, 0xFF});
}

bool VrFCTIWBHidDevice::resetCalibration()
{
    return sendCommand({kFrameReportId, 0x55, 0x88, 0xFF});
}

bool VrFCTIWBHidDevice::removeHotkeys()
{
    return sendCommand({kFrameReportId, 0x55, 0x84, 0xFF});
}

bool VrFCTIWBHidDevice::getModelAndVersion(QString& model, QString& version)
{
    if (!connectedNow())
        return false;
    // Armed before the query goes out: a reply to an earlier command (a zone page, a calibration)
    // never answers it.
    m_replies.arm([](const uchar* report, int length) { return classifyReport(report, length) == ReportKind::Reply; });
    QByteArray reply;
    if (!sendCommand({kFrameReportId, 0x55, 0xC1}) || readInputReport(&reply) != 0)
        return false;
    // The model name: bytes 1-9, Latin-1, up to the first zero byte.
    constexpr int kModelFrom = 1;
    constexpr int kModelLength = 9;
    QByteArray name = reply.mid(kModelFrom, kModelLength);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    model = QString::fromLatin1(name);
    version = QStringLiteral("%1").arg(m_versionNumber, 4, 16, QLatin1Char('0')).toUpper();
    return true;
}

bool VrFCTIWBHidDevice::setDefaultHotkeys()
{
    QString model;
    QString version;
    // A frame that does not answer gets the 79-inch table.
    getModelAndVersion(model, version);
    const ZoneTable* table = &k79InchTable;
    if (model.size() >= 2) {
        const int size = model.right(2).toInt();
        qCInfo(lcHid) << "screen size:" << size;
        if (size == k82InchTable.inches)
            table = &k82InchTable;
    }
    qCInfo(lcHid).noquote() << QStringLiteral("Set Hotkeys for %1\".").arg(table->inches);
    bool written = sendCommand({kFrameReportId, 0x55, 0x54, 0xFF});
    for (int page = 1; page <= kZonePages; ++page) {
        const FrameCommand command = zoneTablePage(*table, page);
        written = SendData(command.bytes, uint(command.length)) && written;
    }
    return written;
}

bool VrFCTIWBHidDevice::OldAlgorithm_Cmd(const QPoint* points, unsigned char* buffer)
{
    qCDebug(lcHid) << "touch points:" << points[0] << points[1] << points[2] << points[3];
    // The normal equations of the least-squares fit of X = a x + b y + c (and Y likewise) to the
    // four pairs point k -> target k.
    Exact sxx = 0, sxy = 0, syy = 0, sx = 0, sy = 0;
    Exact rhsX[3] = {0, 0, 0};
    Exact rhsY[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const Exact x = points[k].x();
        const Exact y = points[k].y();
        const Exact tx = kTargets[k][0];
        const Exact ty = kTargets[k][1];
        sxx += x * x;
        sxy += x * y;
        syy += y * y;
        sx += x;
        sy += y;
        rhsX[0] += x * tx;
        rhsX[1] += y * tx;
        rhsX[2] += tx;
        rhsY[0] += x * ty;
        rhsY[1] += y * ty;
        rhsY[2] += ty;
    }
    const Exact matrix[3][3] = {{sxx, sxy, sx}, {sxy, syy, sy}, {sx, sy, 4}};
    const Exact det = determinant(matrix);
    if (det == 0) {
        qCWarning(lcHid) << "The four calibration points lie on one line: they give no correction.";
        return false;
    }
    long double abc[3];
    long double def[3];
    solve(matrix, rhsX, det, abc);
    solve(matrix, rhsY, det, def);
    // a, b, d and e in 1/4096; c and f in the frame's units.
    const long double values[6] = {abc[0] * kCalibrationUnit, abc[1] * kCalibrationUnit, abc[2],
                                   def[0] * kCalibrationUnit, def[1] * kCalibrationUnit, def[2]};
    int coefficients[6];
    for (int i = 0; i < 6; ++i) {
        const long double truncated = std::trunc(values[i]);
        if (truncated < std::numeric_limits<qint16>::min() || truncated > std::numeric_limits<qint16>::max()) {
            qCWarning(lcHid).nospace() << "The calibration correction " << "abcdef"[i] << " = "
                                       << double(values[i]) << " lies outside the frame's range -32768 to 32767.";
            return false;
        }
        coefficients[i] = int(truncated);
    }
    buffer[1] = 0x55;
    buffer[2] = 0x66;
    for (int i = 0; i < 6; ++i)
        putLittleEndian16(buffer + 3 + 2 * i, coefficients[i]);
    buffer[15] = 0xFF;
    return true;
}

bool VrFCTIWBHidDevice::setCalibrationPoints(const QPoint points[4])
{
    FrameCommand command = buildFrameCommand({kFrameReportId}, 16);
    if (!OldAlgorithm_Cmd(points, command.bytes)) {
        qCWarning(lcHid) << "The calibration was not sent to the FCT frame: its points must be touched again.";
        return false;
    }
    command.bytes[0] = kFrameReportId;
    return SendData(command.bytes, uint(command.length));
}
