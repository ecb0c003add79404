#pragma once
// The collections of the HID tests: the pen dongle's as the enumeration names it (lower case) and
// as the plug notification does, another collection of the same identity, and the touch frames'
// collections in both forms, their 64-byte reports, and the report descriptors of the frames' nodes.

#include <QByteArray>
#include <QString>

namespace HidTestPaths {

inline const QString kDonglePath = QStringLiteral(
    "\\\\?\\hid#vid_26e3&pid_af02&col02#7&1f2e3d4c&0&0001#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kOtherCollection = QStringLiteral(
    "\\\\?\\hid#vid_26e3&pid_af02&col01#7&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kDongleArrival = QStringLiteral(
    "\\\\?\\HID#VID_26E3&PID_AF02&Col02#7&1f2e3d4c&0&0001#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kOtherArrival = QStringLiteral(
    "\\\\?\\HID#VID_26E3&PID_AF02&Col01#7&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}");

// A path of the enumeration as the plug notification gives it: the device part in upper case,
// but "&Col".
inline QString notificationForm(const QString& path)
{
    const int end = path.indexOf(QLatin1Char('#'), 8);
    QString upper = path.left(end).toUpper();
    upper.replace(QLatin1String("&COL"), QLatin1String("&Col"));
    return upper + path.mid(end);
}

// A touch frame's collection `collection` (1-4), instance collection - 1, of the device part
// `device` ("vid_1101&pid_0010"): in the enumeration's form, or in the notification's.
inline QString frameCollection(const QString& device, int collection, bool notification = false)
{
    const QString path = QStringLiteral("\\\\?\\hid#%1&col%2#7&2a3b4c5d&0&%3#{4d1e55b2-f16f-11cf-88cb-001111000030}")
                             .arg(device)
                             .arg(collection, 2, 10, QLatin1Char('0'))
                             .arg(collection - 1, 4, 10, QLatin1Char('0'));
    return notification ? notificationForm(path) : path;
}

// A touch frame's 64-byte report: the bytes given (hexadecimal), then zeros.
inline QByteArray frameReport(const char* hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(qMax(0, 64 - int(bytes.size())), '\0'));
    return bytes;
}

// The four-point frame's node: a digitizer collection (report id 1), a mouse (id 2) and the
// vendor collection with id FD, 63 bytes each way.
inline const QByteArray kFourPointDescriptor = QByteArray::fromHex(
    "050d0904a1018501750895088102c0"
    "05010902a1018502750895038102c0"
    "0600ff0901a10185fd7508953f8102953f9102c0");

inline const QString kFourPointDevice = QStringLiteral("vid_1101&pid_0010");
inline const QString kReceiverDevice = QStringLiteral("vid_0483&pid_5710");

// The FCT frame, a composite device: collection `collection` (1-4) of its interface 0, or the one
// collection of interface 1 (collection 0), in the enumeration's form or in the notification's.
inline QString fctCollection(int collection, bool notification = false)
{
    const QString path = collection == 0
        ? QStringLiteral("\\\\?\\hid#vid_28e1&pid_b006&mi_01#8&3c4d5e6f&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}")
        : QStringLiteral("\\\\?\\hid#vid_28e1&pid_b006&mi_00&col%1#8&2b3c4d5e&0&%2#{4d1e55b2-f16f-11cf-88cb-001111000030}")
              .arg(collection, 2, 10, QLatin1Char('0'))
              .arg(collection - 1, 4, 10, QLatin1Char('0'));
    return notification ? notificationForm(path) : path;
}

// The FCT frame's interface 0: a digitizer (report id 1), the frame's vendor collection (A1, 63
// bytes each way), a mouse (2) and the pen tray (A3); its interface 1 one collection without ids.
inline const QByteArray kFctInterface0Descriptor = QByteArray::fromHex(
    "050d0904a1018501750895088102c0"
    "0600ff0901a10185a17508953f8102953f9102c0"
    "05010902a1018502750895038102c0"
    "0600ff0902a10185a37508953f8102c0");
inline const QByteArray kFctInterface1Descriptor = QByteArray::fromHex("05010906a101750895088102c0");

} // namespace HidTestPaths
