#pragma once
// The classes that the library serves as an in-process server, with their fixed ids and ProgIDs.

#include "quillmark/ICustomRenderer.h"

#include "platform/stylus/StylusTypes.h"

#include <QUuid>

inline const QUuid CLSID_MyStylusAsyncPlugin{0xD1353DFA, 0x7A05, 0x4EA8, 0xBA, 0x82, 0x30, 0x19, 0xDA, 0xDC, 0xFE, 0x1D};
inline constexpr char kMyStylusAsyncPluginProgId[] = "Quillmark.MyStylusAsyncPlugin";

// Its ProgID is in quillmark/ICustomRenderer.h, for the clients.
inline const QUuid CLSID_MyWritingBrushRender{0xE956DC37, 0xA551, 0x43D5, 0xAA, 0x9D, 0x6C, 0xF2, 0x80, 0x0E, 0x1A, 0xD3};

// The stylus notifications that both classes ask for.
inline constexpr quint32 kInkPluginDataInterest = Platform::Stylus::RTSDI_StylusDown | Platform::Stylus::RTSDI_Packets
    | Platform::Stylus::RTSDI_StylusUp | Platform::Stylus::RTSDI_CustomStylusDataAdded | Platform::Stylus::RTSDI_Error;
