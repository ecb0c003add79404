#pragma once
// The fixed numbers and texts of the response-system support: event types, queue sizes, model
// numbers and the log and debug lines a technician reads.

#include <QEvent>

namespace Krivo {

// Events posted to the GUI thread; private to the device server.
inline constexpr int kEventFunctionKey = 1203;   // value: function-key code (models 7 and 8)
inline constexpr int kEventRushPress = 1204;     // value: keypad number
inline constexpr int kEventAnswerA = 1205;       // value: keypad number, text: answer character
inline constexpr int kEventTestKey = 1209;       // value and text, test mode
inline constexpr int kEventKeypadKey = 1218;     // key record (model 6)
inline constexpr int kEventKeypadText = 1219;    // text record (model 5, rush registrations)

// Host models.
inline constexpr int kModelB = 5;
inline constexpr int kModelC = 6;
inline constexpr int kModelA = 7;
inline constexpr int kModelAVariant = 8;   // handled like 7; no class produces it

inline constexpr char kModelNameB[] = "NorvB";
inline constexpr char kModelNameC[] = "NorvC";

// The driver queues the facade opens a host with; the write queue's budget counts in them too.
inline constexpr int kQueueSize = 5520;

inline constexpr int kBaudFramed = 115200;
inline constexpr int kBaudA = 28800;

// Waits of the serial port, in ms.
inline constexpr int kWriteTimeoutMs = 1000;
inline constexpr int kQueryPauseMs = 20;

// Log lines of the serial port ("fialed" is the text technicians' log filters know).
inline constexpr char kLogOpenFailed[] = "CreateFileA failed, error code: %1, Path:%2, Baud:%3";
inline constexpr char kLogOpened[] = "CreateFileA success, Path:%1, Baud:%2";
inline constexpr char kLogConfigFailed[] = "SetCommState fialed, error code:%1";
inline constexpr char kDebugOpenFailed[] = "CreateFileA failed, error code:";
inline constexpr char kDebugConfigFailed[] = "SetCommState fialed, error code:";

// Log lines of the facade ("sucess" as technicians' log filters know it).
inline constexpr char kLogArrival[] = "KrivoSDK::DeviceArrival";
inline constexpr char kLogArrivalOpenFailed[] = "KrivoSDK::DeviceArrival open failed";
inline constexpr char kLogArrivalOpened[] = "KrivoSDK::DeviceArrival open sucess";
inline constexpr char kLogRemoved[] = "KrivoSDK::DeviceRemoved";
inline constexpr char kLogNoChannelCode[] =
    "No channel-setting code of the response-system host in Option.ini: the channel was not set";
inline constexpr char kLogNoHostCode[] =
    "No host code of the response-system host in Option.ini: the 28800-baud host was not looked for";

// Option.ini: the codes the 28800-baud host expects (eight and six decimal digits).
inline constexpr char kHostCodeKey[] = "ResponseSystem/HostCode";
inline constexpr char kChannelCodeKey[] = "ResponseSystem/ChannelCode";

} // namespace Krivo
