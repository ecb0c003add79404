#pragma once
// The port of the tool link. The board program listens on 127.0.0.1 at "ToolLink/Port" of its
// Advance.ini, 308 by default; when it cannot (ports below 1024 need root on Linux, or another
// program holds the port) it listens on a free port the system picks. Either way it puts the port
// in use into KT_TOOL_LINK_PORT of its own environment before it starts any program, so that every
// tool program and the media player it starts inherit it. A tool program takes KT_TOOL_LINK_PORT,
// else the board's "ToolLink/Port", else 308.

#include "platform/Result.h"

#include <QString>

class QSettings;

namespace Platform::ToolLink {

inline constexpr quint16 kDefaultPort = 308;
inline constexpr char kListenHost[] = "127.0.0.1";
inline constexpr char kPortKey[] = "ToolLink/Port";            // Advance.ini of the board program
inline constexpr char kPortVariable[] = "KT_TOOL_LINK_PORT";   // environment

// A port 1-65535 in plain decimal, or why `text` is none.
Result<quint16> parsePort(const QString& text);

// "ToolLink/Port" of the board's Advance.ini; kDefaultPort when the key is missing, or (logged)
// when it holds no port.
quint16 configuredPort(const QSettings& boardAdvance);

// The port a tool program connects to: KT_TOOL_LINK_PORT when it holds a port, else
// configuredPort. A variable that holds no port is logged and passed over.
quint16 portForTool(const QSettings& boardAdvance);

// Sets KT_TOOL_LINK_PORT of this process to `port`; 0 removes it, so that no program started
// from now on looks for a server that is not there.
void publishPort(quint16 port);

} // namespace Platform::ToolLink
