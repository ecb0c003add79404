#pragma once
// One touch point of a touch frame: seven int32 fields, 28 bytes on the wire, little-endian. x and y
// are pixels of the primary screen once the device server has scaled them from the frame's range
// 0 to 32767. Outside any namespace: signals carry it by this bare name ("IWBPointReceived(IWBPoint&)").

#include <QMetaType>
#include <QtGlobal>

struct IWBPoint
{
    qint32 state = 0;     // 1 contact down, 2 moved, 3 up
    qint32 id = 0;        // contact id as the frame reports it
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;     // as the frame reports it, 0 when it reports none
    qint32 height = 0;
    qint32 reserved = 0;  // sent as 0
};

inline bool operator==(const IWBPoint& a, const IWBPoint& b)
{
    return a.state == b.state && a.id == b.id && a.x == b.x && a.y == b.y && a.width == b.width
        && a.height == b.height && a.reserved == b.reserved;
}

Q_DECLARE_METATYPE(IWBPoint)
