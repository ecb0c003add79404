#pragma once
// The pen-tray status record: six int32 slot states in tray order (black pen, red pen, green pen,
// blue pen, eraser, pointer); 1 = the pen lies in its slot, 2 = it is lifted out, 0 = no
// information. 24 bytes on the wire, little-endian. Outside any namespace: signals carry it by this
// bare name ("penStatusChanged(bool,STPENSTATUSC)").

#include <QMetaType>
#include <QtGlobal>

struct STPENSTATUSC
{
    qint32 status[6] = {0, 0, 0, 0, 0, 0};
};

inline bool operator==(const STPENSTATUSC& a, const STPENSTATUSC& b)
{
    for (int i = 0; i < 6; ++i)
        if (a.status[i] != b.status[i])
            return false;
    return true;
}

Q_DECLARE_METATYPE(STPENSTATUSC)
