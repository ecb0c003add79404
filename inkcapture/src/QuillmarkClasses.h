#pragma once
// The classes that the library serves as an in-process server, with their fixed ids and ProgIDs.

#include <QUuid>

inline const QUuid CLSID_MyStylusAsyncPlugin{0xD1353DFA, 0x7A05, 0x4EA8, 0xBA, 0x82, 0x30, 0x19, 0xDA, 0xDC, 0xFE, 0x1D};
inline constexpr char kMyStylusAsyncPluginProgId[] = "Quillmark.MyStylusAsyncPlugin";
