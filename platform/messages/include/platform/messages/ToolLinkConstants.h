#pragma once
// The tool link between the board program and the tool programs it starts: one TCP connection per
// tool program on the loopback interface, frames "TSMT", length, text payload, "END" (see
// ToolLinkFrame.h), the payload's fields separated by ";" with the command number first. The
// board program and every tool program (and the media player) speak exactly this; none of these
// texts or numbers may change.

#include <QtGlobal>

namespace Platform::ToolLink {

// The frame.
inline constexpr char kStartMarker[] = "TSMT";
inline constexpr char kEndMarker[] = "END";
inline constexpr int kStartMarkerSize = 4;
inline constexpr int kLengthFieldSize = 4;  // decimal digits, padded with NULs
inline constexpr int kEndMarkerSize = 3;
// The length field counts itself, the payload and the end marker; four digits hold at most 9999.
inline constexpr int kMinLength = kLengthFieldSize + kEndMarkerSize;
inline constexpr int kMaxLength = 9999;
inline constexpr int kMaxPayloadBytes = kMaxLength - kMinLength;  // 9992
inline constexpr int kMaxFrameBytes = kStartMarkerSize + kMaxLength;

inline constexpr char kFieldSeparator = ';';

// The board program's application name, which names its data folder: the greeting carries it to
// every tool program, and tool programs get it on their command line after kToolArgument.
inline constexpr char kBoardApplicationName[] = "Sprel Pro V2";
inline constexpr char kToolArgument[] = "TS";

// Every payload queued on either end is written within this interval of being queued.
inline constexpr int kSendIntervalMs = 50;

} // namespace Platform::ToolLink

namespace Platform::ToolLinkCommand {

// Field 0 of a payload from the board program to a tool program.
enum class ToTool : int {
    Greeting = 0,   // "0;<board application name>"; the tool answers ToBoard::Register
    Show = 1,       // "1;"
    Hide = 2,       // "2;"
    PenWidth = 3,   // "3;<width>"
    PenColour = 4,  // "4;<red>;<green>;<blue>"
    Drawn = 5,      // "5;": the board has put the tool's shape on the page
    Quit = 6,       // "6;"
};

// Field 0 of a payload from a tool program to the board program.
enum class ToBoard : int {
    Register = 0,       // "0;<tool type>"
    InsertPicture = 1,  // "1;<file name in the board's Cache/Temp>"
    NewPage = 2,        // "2;"
    Line = 3,           // "3;<x1>;<y1>;<x2>;<y2>;"
    Angle = 4,          // "4;<cx>;<cy>;<r>;<start>;<span>", the angles real degrees
    Arc = 5,            // "5;<start>;<span>;<x>;<y>;<w>;<h>"
};

} // namespace Platform::ToolLinkCommand
