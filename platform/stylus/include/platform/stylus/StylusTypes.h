#pragma once
// The values that travel between the real-time stylus, its plug-ins and the dynamic renderer:
// the stylus of a notification, the packet properties, the notification kinds a plug-in asks for,
// the renderer's cached-stroke record and the device a renderer paints into.
//
// A packet is an array of 32-bit values, one per property of the packet description, X and Y
// first, in HIMETRIC (0.01 mm) relative to the window the stylus is attached to.

#include "platform/com/ComTypes.h"

#include <QColor>
#include <QUuid>
#include <QtGlobal>

class QPainter;

namespace Platform::Stylus {

using Com::HRESULT;

class IDynamicRenderer;

// The stylus of a notification: its tablet context and its stylus id, which a contact keeps from
// press to release.
struct StylusInfo
{
    quint32 tcid = 0;
    quint32 cid = 0;
    qint32 bIsInvertedCursor = 0;
};

// The notifications a plug-in can ask for (bits of its data interest).
enum RealTimeStylusDataInterest : quint32 {
    RTSDI_None = 0,
    RTSDI_Error = 0x1,
    RTSDI_StylusDown = 0x80,
    RTSDI_Packets = 0x100,
    RTSDI_StylusUp = 0x200,
    RTSDI_CustomStylusDataAdded = 0x8000,
};

// Packet properties. X and Y are positions, width and height the contact's size, all in HIMETRIC.
inline const QUuid GUID_PACKETPROPERTY_GUID_X{0x16A3FFB8, 0x79F0, 0x49BF, 0x8A, 0xAE, 0xBB, 0x3F, 0xEE, 0x1D, 0xE9, 0x4B};
inline const QUuid GUID_PACKETPROPERTY_GUID_Y{0x64B003E0, 0xEA3E, 0x4613, 0xAD, 0xC1, 0xD2, 0xE1, 0x4D, 0xAD, 0x98, 0x8A};
inline const QUuid GUID_PACKETPROPERTY_GUID_WIDTH{0xCA8EEE5A, 0x269F, 0x4156, 0x89, 0x48, 0x4A, 0x15, 0x0D, 0x7C, 0x5E, 0x4C};
inline const QUuid GUID_PACKETPROPERTY_GUID_HEIGHT{0x8A45B84F, 0xAEC2, 0x4DC5, 0xB5, 0xB5, 0xCC, 0x34, 0x07, 0x92, 0x51, 0xE2};

// Custom stylus data with which the dynamic renderer announces each finished stroke that it keeps.
inline const QUuid GUID_DYNAMIC_RENDERER_CACHED_DATA{0x094A2C35, 0x0064, 0x46BC, 0x8A, 0x97, 0xE6, 0xB1, 0x28, 0xDC, 0xF7, 0x84};

// The record of that announcement. Its size is that of a 32-bit id and a pointer: 8 bytes on a
// 32-bit system, 16 here.
struct DynamicRendererCachedData
{
    qint32 strokeId = 0;
    IDynamicRenderer* dynamicRenderer = nullptr;
};

// The tip of the live ink.
enum PenTip : qint32 {
    IPT_Ball = 0,
    IPT_Rectangle = 1,
};

// What a renderer draws into: the painter of a paint in progress.
using DeviceContext = QPainter*;

// A colour of the platform, 0x00BBGGRR (red in the low byte), with the given alpha.
inline QColor colorFromBgr(quint32 colorBgr, int alpha = 255)
{
    return QColor(int(colorBgr & 0xFF), int((colorBgr >> 8) & 0xFF), int((colorBgr >> 16) & 0xFF), alpha);
}

} // namespace Platform::Stylus
