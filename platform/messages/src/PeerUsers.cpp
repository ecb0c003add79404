/*
 * Finds the user at the other end of a TCP connection within this machine, from the socket tables
 * the kernel publishes under /proc/net. userOfPeer takes both ends from the descriptor and has
 * ownerOf look for the peer's own socket, on which the two ends are swapped. The tables are read
 * afresh on each call, IPv4 first and then IPv6. When no line matches, the call fails and no user
 * is assumed.
 */
#include "platform/messages/PeerUsers.h"

#include "SocketTable.h"
#include "platform/ProcessWide.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {
namespace SocketTable {
namespace {

// "0100007F:0134" as the kernel prints an end: each group of eight hex digits is one 32-bit word
// of the address in this machine's byte order.
std::optional<End> parseEnd(const QByteArray& text)
{
    const int colon = text.indexOf(':');
    // Eight digits are an IPv4 address and 32 an IPv6 one, which also keeps the loop within the 16
    // bytes. The table's heading line ends here, as its column names hold no colon.
    if (colon != 8 && colon != 32)
        return std::nullopt;
    quint8 bytes[16];
    for (int word = 0; word < colon / 8; ++word) {
        bool ok = false;
        const quint32 value = text.mid(word * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // Copying the value as this machine stores it restores the address in network order. On a
        // little-endian machine 0100007F becomes the bytes 7F 00 00 01, which is 127.0.0.1.
        std::memcpy(bytes + word * 4, &value, 4);
    }
    bool ok = false;
    // Unlike the address, the port is printed as a plain number and needs no swap: 0134 is port
    // 308.
    const uint port = text.mid(colon + 1).toUInt(&ok, 16);
    if (!ok || port > 0xFFFF)
        return std::nullopt;
    End end;
    if (colon == 8) {
        quint32 networkOrder;
        std::memcpy(&networkOrder, bytes, 4);
        // This constructor expects the address in host order, while the one for 16 bytes below
        // takes network order as it is.
        end.address = QHostAddress(ntohl(networkOrder));
    } else {
        end.address = QHostAddress(bytes);
    }
    end.port = quint16(port);
    return end;
}

bool same(const End& a, const End& b)
{
    return a.port == b.port && a.address.isEqual(b.address, QHostAddress::TolerantConversion);
}

} // namespace

std::optional<uint> ownerOf(const QByteArray& table, const End& local, const End& remote)
{
    // Columns: sl, local_address, rem_address, st, tx_queue:rx_queue, tr:tm->when, retrnsmt, uid ...
    constexpr int kLocal = 1, kRemote = 2, kUid = 7;
    for (const QByteArray& line : table.split('\n')) {
        // The kernel pads its columns with spaces; simplified reduces each run to one and trims
        // the ends, so that the column numbers hold.
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() <= kUid)
            continue;
        const std::optional<End> lineLocal = parseEnd(columns[kLocal]);
        const std::optional<End> lineRemote = parseEnd(columns[kRemote]);
        if (!lineLocal || !lineRemote || !same(*lineLocal, local) || !same(*lineRemote, remote))
            continue;
        bool ok = false;
        const uint uid = columns[kUid].toUInt(&ok);
        if (ok)
            return uid;
    }
    return std::nullopt;
}

} // namespace SocketTable

namespace {

std::optional<SocketTable::End> endOf(const sockaddr_storage& address)
{
    SocketTable::End end;
    end.address = QHostAddress(reinterpret_cast<const sockaddr*>(&address));
    // The address family decides which structure holds the port. Any other family, such as a Unix
    // socket's, has no end to look up in these tables.
    if (address.ss_family == AF_INET)
        end.port = ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    else if (address.ss_family == AF_INET6)
        end.port = ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    else
        return std::nullopt;
    return end;
}

class LinuxPeerUsers : public IPeerUsers
{
public:
    Result<uint> userOfPeer(qintptr descriptor) override
    {
        sockaddr_storage ours{};
        sockaddr_storage theirs{};
        socklen_t oursSize = sizeof ours;
        socklen_t theirsSize = sizeof theirs;
        // The second call is skipped when the first fails, so errno belongs to the call that
        // failed.
        if (::getsockname(int(descriptor), reinterpret_cast<sockaddr*>(&ours), &oursSize) != 0
            || ::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&theirs), &theirsSize) != 0)
            return Result<uint>::fail(QStringLiteral("the connection has no peer: %1")
                                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
        const std::optional<SocketTable::End> local = endOf(ours);
        const std::optional<SocketTable::End> peer = endOf(theirs);
        if (!local || !peer)
            return Result<uint>::fail(QStringLiteral("the connection is not TCP over IP"));
        // The peer's socket has the peer's end as its local end and ours as its remote end.
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            QFile file{QString::fromLatin1(table)};
            // A table that cannot be opened is passed over, so a system without IPv6 still gets
            // its answer from the IPv4 one.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (const std::optional<uint> owner = SocketTable::ownerOf(file.readAll(), *peer, *local))
                return Result<uint>::ok(*owner);
        }
        return Result<uint>::fail(QStringLiteral("the peer %1 port %2 is no socket of this machine")
                                      .arg(peer->address.toString())
                                      .arg(peer->port));
    }
};

using Users = ProcessWide<IPeerUsers, LinuxPeerUsers>;

} // namespace

IPeerUsers& peerUsers()
{
    return Users::get();
}

void setPeerUsers(IPeerUsers* users)
{
    Users::replace(users);
}

uint currentUserId()
{
    // The effective user id is the one the process acts under, which can differ from the user who
    // started it.
    return uint(::geteuid());
}

} // namespace Platform
