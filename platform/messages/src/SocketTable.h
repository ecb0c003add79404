#pragma once
// The kernel's tables of TCP sockets (/proc/net/tcp, /proc/net/tcp6): one line per socket with
// its local and remote end ("0100007F:0134", the address as the kernel holds it in memory, the
// port in hexadecimal) and the user id that owns it.

#include <QByteArray>
#include <QHostAddress>

#include <optional>

namespace Platform::SocketTable {

struct End
{
    QHostAddress address;
    quint16 port = 0;
};

// The owner of the socket of `table` whose local end is `local` and remote end `remote`; an IPv4
// end also matches its IPv4-mapped form in the IPv6 table.
std::optional<uint> ownerOf(const QByteArray& table, const End& local, const End& remote);

} // namespace Platform::SocketTable
