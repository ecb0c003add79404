#pragma once
// Window titles, message kinds, tags, commands and record sizes of the WM_COPYDATA link between the
// board program, the device server and the document-camera program. The other programs look these
// windows up by title and send exactly these numbers: none of them may change.

#include <QtGlobal>

namespace Platform::BoardLink {

// Receiver windows.
inline constexpr char kIwbReceiverTitle[] = "Ketlo_IWB_RECEIVER";        // the board program
inline constexpr char kIwbReceiver2Title[] = "Ketlo_IWB_RECEIVER2";      // the document-camera program
inline constexpr char kServerReceiverTitle[] = "Ketlo_SERVER_RECEIVER";  // the device server

// dwData tags.
inline constexpr quint64 kLinkTag = 12;         // every report and every command ...
inline constexpr quint64 kIWB4PtConnectedTag = 0;  // ... except kind 12, which carries 0
inline constexpr quint64 kHandOverTag = 10014;  // the document hand-over of a second start

// Report kinds: the wParam of messages to the board program and the document-camera program.
inline constexpr quint64 kKindHandOver = 0;           // UTF-8 document path, any length
inline constexpr quint64 kKindPenStatusRequested = 1; // STPENSTATUSC, asked for
inline constexpr quint64 kKindPenStatus = 2;          // STPENSTATUSC, a change or the answer to command 1
inline constexpr quint64 kKindUsbConnection = 3;      // one byte, non-zero = connected
inline constexpr quint64 kKindHotkeyFunc = 4;         // int32 hotkey function number
inline constexpr quint64 kKindConfigChanged = 7;      // no record
inline constexpr quint64 kKindIWBPoint = 8;           // IWBPoint of the coordinate-receiver frame
inline constexpr quint64 kKindIWBConnected = 11;      // int32, non-zero = connected
inline constexpr quint64 kKindIWB4PtConnected = 12;   // int32, non-zero = connected
inline constexpr quint64 kKindIWB4PtPoint = 13;       // IWBPoint of the four-point frame
inline constexpr quint64 kKindTavroFunc = 17;         // int32 board function number of a pen button
inline constexpr quint64 kKindCameraCapture = 4603;   // no record read
inline constexpr quint64 kKindCameraRecord = 4604;    // no record read
inline constexpr quint64 kKindKeypadKey = 0x1259;     // 12-byte keypad key record
inline constexpr quint64 kKindKeypadText = 0x125B;    // 22-byte keypad text record

// Commands: the int32 record of messages to the device server.
inline constexpr qint32 kCmdGetPenStatus = 1;
inline constexpr qint32 kCmdSprelworkConfigChanged = 6;
inline constexpr qint32 kCmdIWBEnableMouseFunc = 9;
inline constexpr qint32 kCmdIWBDisableMouseFunc = 10;
inline constexpr qint32 kCmdIsIWBConnected = 11;
inline constexpr qint32 kCmdIsIWB4PtConnected = 12;
inline constexpr qint32 kCmdIWB4PtEnableMouseFunc = 14;
inline constexpr qint32 kCmdIWB4PtDisableMouseFunc = 15;

// Record sizes in bytes.
inline constexpr int kInt32Size = 4;
inline constexpr int kPenStatusSize = 24;
inline constexpr int kIWBPointSize = 28;
inline constexpr int kUsbConnectionSize = 1;
inline constexpr int kKeypadKeySize = 12;
inline constexpr int kKeypadTextSize = 22;

} // namespace Platform::BoardLink
