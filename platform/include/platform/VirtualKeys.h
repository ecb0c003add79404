#pragma once
// The Windows virtual-key numbers by which the board program reads the keys that its devices type
// and the device server types keys for its pens: the optical touch frame sends its hotkeys as
// F13 ... F29 and the key-driven pen tray its slots as F7, F8, F11, F12, F24, 0x88 and six
// punctuation keys, each with Ctrl and Shift held. Devices and settings name these numbers, so they
// stay exactly as Windows numbers them. The letters A-Z and the digits 0-9 are their upper-case
// characters' codes.

#include <QtGlobal>

namespace Platform {
namespace VirtualKey {

inline constexpr quint8 Back = 0x08;  // Backspace
inline constexpr quint8 Tab = 0x09;
inline constexpr quint8 Return = 0x0D;  // Enter
inline constexpr quint8 Shift = 0x10;
inline constexpr quint8 Control = 0x11;
inline constexpr quint8 Menu = 0x12;  // Alt
inline constexpr quint8 Escape = 0x1B;
inline constexpr quint8 Prior = 0x21;  // Page Up
inline constexpr quint8 Next = 0x22;   // Page Down
inline constexpr quint8 End = 0x23;
inline constexpr quint8 Home = 0x24;
inline constexpr quint8 Left = 0x25;
inline constexpr quint8 Up = 0x26;
inline constexpr quint8 Right = 0x27;
inline constexpr quint8 Down = 0x28;
inline constexpr quint8 Insert = 0x2D;
inline constexpr quint8 Delete = 0x2E;
inline constexpr quint8 Key0 = 0x30;  // ... Key9 0x39
inline constexpr quint8 KeyA = 0x41;  // ... KeyZ 0x5A
inline constexpr quint8 LWin = 0x5B;  // the left Windows (Super) key
inline constexpr quint8 Numpad0 = 0x60;  // ... Numpad9 0x69

// F1 ... F24 are 0x70 ... 0x87; the numbers after F24 (0x88 ... 0x8C) are unassigned in Windows,
// and the touch frame types them as "F25" ... "F29".
inline constexpr quint8 F1 = 0x70;
inline constexpr quint8 F5 = 0x74;
inline constexpr quint8 F7 = 0x76;
inline constexpr quint8 F8 = 0x77;
inline constexpr quint8 F11 = 0x7A;
inline constexpr quint8 F12 = 0x7B;
inline constexpr quint8 F13 = 0x7C;
inline constexpr quint8 F24 = 0x87;
inline constexpr quint8 F29 = 0x8C;

// The punctuation keys by their place on a US keyboard.
inline constexpr quint8 Oem2 = 0xBF;  // "/" and "?"
inline constexpr quint8 Oem4 = 0xDB;  // "[" and "{"
inline constexpr quint8 Oem5 = 0xDC;  // "\" and "|"
inline constexpr quint8 Oem6 = 0xDD;  // "]" and "}"
inline constexpr quint8 Oem7 = 0xDE;  // "'" and '"'
inline constexpr quint8 Oem8 = 0xDF;  // no character on a US keyboard

} // namespace VirtualKey

// The virtual key of a Qt key code (Qt::Key); 0 for a key that the devices never type.
quint8 virtualKeyOfQtKey(int qtKey);

} // namespace Platform
