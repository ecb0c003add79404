// The four-point frame's calibration commands: choosing and starting a calibration, calibration
// mode, reading and writing the two-point and nine-point data, the default grid, the test step's
// adjustments, saving and the factory reset.

#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "platform/hid/HidLog.h"

namespace {

constexpr int kTwoPoint = 1;
constexpr int kNinePoint = 2;
// The calibration values start at byte 6 of both the reply and the command.
constexpr int kValuesAt = 6;
// The nine-point report is 6 header bytes and 9 points of two 16-bit values, 6 + 36 = 42. The
// two-point report ends with the second y at bytes 16-17, hence 18.
constexpr int kNinePointLength = 42;
constexpr int kTwoPointLength = 18;
constexpr int kFirstNinePointItem = 5;
constexpr int kLastNinePointItem = 22;

constexpr const int (&kNinePointWireOrder)[9] = VrIWBCoordReceiver4Points::kNinePointWireOrder;
// The calibration screen's order of its targets, by the same index: centre, top-middle,
// bottom-middle, middle-left, middle-right, top-left, top-right, bottom-right, bottom-left.
constexpr int kScreenTargetOrder[9] = {4, 1, 7, 3, 5, 0, 2, 8, 6};
// The frame's default grid, in STCALIBRATEDATA9's order.
constexpr int kGridLow = 128;
constexpr int kGridMiddle = 2048;
constexpr int kGridHigh = 3968;

} // namespace

STCALIBRATEDATA9 VrIWBCoordReceiver4Points::defaultGrid()
{
    STCALIBRATEDATA9 grid;
    // The row chooses y and the column x: index 5 is row 1, column 2 and becomes (3968, 2048), the
    // middle-right point.
    const int steps[3] = {kGridLow, kGridMiddle, kGridHigh};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            grid.points[3 * row + column].x = steps[column];
            grid.points[3 * row + column].y = steps[row];
        }
    }
    return grid;
}

namespace {

STCALIBRATEDATA9 readNinePoints(const QByteArray& reply)
{
    // A reply shorter than 42 bytes leaves the rest at 0, so the points it does not reach come out
    // as 0 and nothing is read past its end.
    uchar values[2 * 18] = {};
    for (int i = 0; i < 36 && kValuesAt + i < reply.size(); ++i)
        values[i] = uchar(reply.at(kValuesAt + i));
    STCALIBRATEDATA9 data;
    // Turns the wire order back into the grid order. Slot 1 lies at values 4-7, report bytes
    // 10-13, and goes to points[2], top-right.
    for (int slot = 0; slot < 9; ++slot) {
        STCALIBRATEDATA9::Point& point = data.points[kNinePointWireOrder[slot]];
        point.x = bigEndian16(values + 4 * slot);
        point.y = bigEndian16(values + 4 * slot + 2);
    }
    return data;
}

// Item 5-13: the x of a point, 14-22: its y; null for another item.
qint32* ninePointItem(STCALIBRATEDATA9& data, int item)
{
    if (item < kFirstNinePointItem || item > kLastNinePointItem)
        return nullptr;
    // Items 9 and 18 both give index 4, the centre: 9 - 5 = 4 is below 9 and selects its x, 18 - 5
    // = 13 selects its y.
    const int index = (item - kFirstNinePointItem) % 9;
    return item - kFirstNinePointItem < 9 ? &data.points[index].x : &data.points[index].y;
}

} // namespace

// The counterpart of readNinePoints: both must use the same slot order and offsets, or a point
// read and written back would move to another place. The cached data is not touched here.
int VrIWBCoordReceiver4Points::writeNinePointData(const STCALIBRATEDATA9& data)
{
    FrameCommand command = buildFrameCommand({0xFD, 0xA1, 0x01, 0x02, 0x00, 0x00}, kNinePointLength);
    for (int slot = 0; slot < 9; ++slot) {
        const STCALIBRATEDATA9::Point& point = data.points[kNinePointWireOrder[slot]];
        putBigEndian16(command.bytes + kValuesAt + 4 * slot, point.x);
        putBigEndian16(command.bytes + kValuesAt + 4 * slot + 2, point.y);
    }
    return exchange(command);
}

int VrIWBCoordReceiver4Points::startCalibration(int type)
{
    if (!connectedNow())
        return 1;
    // The remembered 0 still affects later calls: saveCalibration finds nothing to save, and
    // adjustCalibration takes its nine-point way.
    if (type == 0) {
        m_calibrationType = 0;
        return 1;
    }
    if (type != kTwoPoint && type != kNinePoint)
        return 1;
    // Kept before the frame answers, so the choice stands even when the command is not
    // acknowledged. saveCalibration, setNinePointValue and adjustCalibration go by it.
    m_calibrationType = type;
    return exchange({0xFD, 0xA1, 0x06, 0x00, 0x00, uchar(type)}, 6);
}

int VrIWBCoordReceiver4Points::enterCalibrationMode()
{
    if (!connectedNow())
        return 1;
    // A step that is not acknowledged ends the sequence, and the steps before it are not taken
    // back. Each step has its own wait, so four slow answers can block the caller for nearly 2.4
    // s.
    return exchangeSteps({buildFrameCommand({0xFD, 0xA4, 0x04}, 5),
                          buildFrameCommand({0xFD, 0xA4, 0x00, 0x00, 0x00, 0x02}, 6),
                          buildFrameCommand({0xFD, 0x04}, 3),
                          buildFrameCommand({0xFD, 0xA2, 0x12, 0x00, 0x00, 0x00}, 6)});
}

int VrIWBCoordReceiver4Points::exitCalibrationMode()
{
    if (!connectedNow())
        return 1;
    // The first and last steps mirror those of entering, with 0x03 for 0x02 and 0x01 for 0x00. The
    // middle command goes out twice, and each sending waits for its own acknowledgement.
    return exchangeSteps({buildFrameCommand({0xFD, 0xA4, 0x00, 0x00, 0x00, 0x03}, 6),
                          buildFrameCommand({0xFD, 0x04, 0x01}, 3),
                          buildFrameCommand({0xFD, 0x04, 0x01}, 3),
                          buildFrameCommand({0xFD, 0xA2, 0x12, 0x00, 0x00, 0x01}, 6)});
}

int VrIWBCoordReceiver4Points::saveCalibration()
{
    if (!connectedNow())
        return 1;
    if (m_calibrationType != kTwoPoint && m_calibrationType != kNinePoint) {
        // Nothing to save: the wait still costs its time, and no acknowledgement of another
        // command turns it into a success.
        m_replies.arm([](const uchar*, int) { return false; });
        readInputReport();
        return 1;
    }
    return exchange({0xFD, 0xA1, 0x02, uchar(m_calibrationType)}, 4);
}

// m_ninePointData is not read again here, so cachedNinePointData keeps the values from before the
// reset until another call refreshes it.
int VrIWBCoordReceiver4Points::resetCalibrationData()
{
    return exchangeIfConnected({0xFD, 0xA1, 0x04}, 3);
}

int VrIWBCoordReceiver4Points::getDeviceCalibrationData(STCALIBRATEDATA9& data)
{
    QByteArray reply;
    // `data` is assigned only after an acknowledged query; on result 1 the caller's values stay as
    // they were.
    if (exchangeIfConnected({0xFD, 0xA1, 0x03, 0x02}, 4, &reply) != 0)
        return 1;
    data = readNinePoints(reply);
    return 0;
}

int VrIWBCoordReceiver4Points::setDeviceCalibrationData(const STCALIBRATEDATA9& data)
{
    qCDebug(lcHid) << "new mid:" << data.points[4].x << data.points[4].y;
    return writeNinePointData(data);
}

int VrIWBCoordReceiver4Points::adjustDeviceCalibrationData(int item, STCALIBRATEDATA9& data, int delta)
{
    // An item outside 5-22 changes and sends nothing. Otherwise the caller's `data` is changed
    // before the write and keeps the change even when the result is 1.
    qint32* value = ninePointItem(data, item);
    if (!value)
        return 1;
    *value += delta;
    return setDeviceCalibrationData(data);
}

int VrIWBCoordReceiver4Points::setCalibrationPoints(const int points[18])
{
    if (!connectedNow())
        return 1;
    STCALIBRATEDATA9 data;
    // Target 1, top-middle, is taken from points[2] and points[3], stored at index 1 and later
    // sent in wire slot 6, bytes 30-33.
    for (int target = 0; target < 9; ++target) {
        data.points[kScreenTargetOrder[target]].x = points[2 * target];
        data.points[kScreenTargetOrder[target]].y = points[2 * target + 1];
    }
    return writeNinePointData(data);
}

int VrIWBCoordReceiver4Points::writeDefaultCalibration()
{
    // The cache takes the grid before the write, so it holds the defaults even if the frame does
    // not acknowledge them.
    m_ninePointData = defaultGrid();
    return writeNinePointData(m_ninePointData);
}

int VrIWBCoordReceiver4Points::adjustTwoPointData(int item, int delta)
{
    QByteArray reply;
    if (exchangeIfConnected({0xFD, 0xA1, 0x03, 0x01}, 4, &reply) != 0)
        return 1;
    // First x and y at bytes 6-9, second at 14-17; bytes 10-13 are not used.
    constexpr int kOffsets[4] = {6, 8, 14, 16};
    uchar bytes[18] = {};
    for (int i = 0; i < 18 && i < reply.size(); ++i)
        bytes[i] = uchar(reply.at(i));
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = bigEndian16(bytes + kOffsets[i]);
    // Item 3 changes values[2], the second x at bytes 14-15. An item outside 1-4 changes nothing,
    // yet the four values are still written back.
    if (item >= 1 && item <= 4)
        values[item - 1] += delta;
    FrameCommand command = buildFrameCommand({0xFD, 0xA1, 0x01, 0x01}, kTwoPointLength);
    for (int i = 0; i < 4; ++i)
        putBigEndian16(command.bytes + kOffsets[i], values[i]);
    return exchange(command);
}

int VrIWBCoordReceiver4Points::adjustNinePointData(int item, int delta)
{
    if (!connectedNow())
        return 1;
    // Reading first applies the delta to what the frame holds now, not to an older cache. The
    // cache is refreshed on the way and keeps the adjusted value whatever the write returns.
    if (getDeviceCalibrationData(m_ninePointData) != 0)
        return 1;
    qint32* value = ninePointItem(m_ninePointData, item);
    if (!value)
        return 1;
    *value += delta;
    return writeNinePointData(m_ninePointData);
}

int VrIWBCoordReceiver4Points::setNinePointValue(int item, int x, int y)
{
    if (!connectedNow())
        return 1;
    // With two-point calibration chosen there is no nine-point value to set: the call counts as
    // done and sends nothing.
    if (m_calibrationType == kTwoPoint)
        return 0;
    if (getDeviceCalibrationData(m_ninePointData) != 0)
        return 1;
    // Only one of `x` and `y` is used: item 5 stores `x` as the top-left x, item 14 stores `y` as
    // the top-left y.
    qint32* value = ninePointItem(m_ninePointData, item);
    if (!value)
        return 1;
    *value = item < kFirstNinePointItem + 9 ? x : y;
    return writeNinePointData(m_ninePointData);
}

int VrIWBCoordReceiver4Points::adjustCalibration(int item, int delta)
{
    if (!connectedNow())
        return 1;
    if (m_calibrationType == kTwoPoint)
        return adjustTwoPointData(item, delta);
    // Types 0 and 2 both come this way. Every failure leads to the retry below, an item outside
    // 5-22 included.
    if (adjustNinePointData(item, delta) == 0)
        return 0;
    // The frame may hold two-point data: switch it to nine points and try once more.
    startCalibration(kNinePoint);
    return connectedNow() ? adjustNinePointData(item, delta) : 1;
}
