#pragma once
// What the document-camera program speaks to the board program: the names of the two local
// servers and the commands of the camera server's messages ("command;path").

inline constexpr char kCameraServerName[] = "SPCamera";
inline constexpr char kRecordServerName[] = "SPRecord";
inline constexpr char kCaptureCommand[] = "capture";
inline constexpr char kRecordCommand[] = "record";
inline constexpr char kCommandSeparator = ';';

// How long a connection may take to deliver its message.
inline constexpr int kCameraMessageTimeoutMs = 30000;
