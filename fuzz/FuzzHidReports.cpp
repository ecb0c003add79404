// What a USB device may send the device server: its report descriptor, and its reports. For any
// bytes: the descriptor parser refuses a descriptor with a sentence or gives collections whose
// reports have ids and lengths a device can have; the touch frames' sorting of reports reads no
// byte past the report and answers one kind; the calibration of the touched points writes only
// the bytes of its report; a reply wait is completed only by a report its rule takes.
//
// Input: the first byte is the length of the report the frames sort (the rest of the input cut to
// it), the whole rest the descriptor.

#include "FuzzFiles.h"

#include "hotkey/HidReplyWaiter.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "platform/hid/HidReportDescriptor.h"

#include <QPoint>
#include <QVector>

#include <cstring>

namespace {

// hidraw's largest report.
constexpr int kMaxReportBytes = 16384;

void checkDescriptor(const QByteArray& descriptor)
{
    const Platform::HidDescriptorInfo info = Platform::parseHidReportDescriptor(descriptor);
    if (info.valid != info.error.isEmpty() || (!info.valid && !info.collections.isEmpty()))
        std::abort();
    for (const Platform::HidCollectionInfo& collection : info.collections) {
        for (const Platform::HidReportInfo& report : collection.reports) {
            if (report.reportId < 0 || report.reportId > 255)
                std::abort();
            for (int bytes : {report.inputBytes, report.outputBytes, report.featureBytes})
                if (bytes < 0 || bytes > kMaxReportBytes)
                    std::abort();
        }
    }
}

void checkReport(const QByteArray& bytes)
{
    // A copy of exactly its length, so that a read past it is the sanitiser's to see.
    QVector<uchar> report(bytes.size());
    std::memcpy(report.data(), bytes.constData(), size_t(bytes.size()));
    const uchar* data = report.constData();
    const int length = report.size();
    VrIWBCoordReceiver::acceptsReport(data, length);
    VrIWBCoordReceiver4Points::classifyReport(data, length);
    VrFCTIWBHidDevice::classifyReport(data, length);
    if (length >= 2) {
        const bool acknowledged = VrIWBCoordReceiver4Points::acknowledges(data[0], data[1], data, length);
        HidReplyWaiter waiter;
        waiter.arm([&](const uchar* r, int n) { return VrIWBCoordReceiver4Points::acknowledges(data[0], data[1], r, n); });
        QByteArray reply;
        if (waiter.offer(data, length) != acknowledged || waiter.wait(0, &reply) != acknowledged
            || (acknowledged && reply != bytes))
            std::abort();
    }
    if (length >= 11)
        VrIWBCoordReceiver4Points::penSlotStates(data);
    if (length >= 4)
        VrFCTIWBHidDevice::penSlotStates(data[3]);

    // The four touched points, 16-bit each, as the calibration takes them.
    if (length >= 16) {
        QPoint points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = QPoint(data[4 * i] | data[4 * i + 1] << 8, data[4 * i + 2] | data[4 * i + 3] << 8);
        uchar buffer[64];
        std::memset(buffer, 0xA5, sizeof buffer);
        VrFCTIWBHidDevice::OldAlgorithm_Cmd(points, buffer);
        for (size_t i = 16; i < sizeof buffer; ++i)
            if (buffer[i] != 0xA5)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFiles::sandbox();
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    checkDescriptor(rest);
    checkReport(rest.left(data[0]));
    return 0;
}
