#pragma once
// Which user a TCP peer on this machine belongs to: the owner of the peer's end in the kernel's
// socket table. Servers on the loopback interface serve only peers of their own user. One
// process-wide look-up, which tests replace with FakePeerUsers.

#include "platform/Result.h"

#include <QtGlobal>

namespace Platform {

class IPeerUsers
{
public:
    virtual ~IPeerUsers() = default;

    // The user id owning the other end of the connected socket `descriptor`; fails when the peer's
    // socket is not in this machine's table (a remote peer, or one that has closed already).
    virtual Result<uint> userOfPeer(qintptr descriptor) = 0;
};

// The look-up of this process: the Linux one unless a test has set another.
IPeerUsers& peerUsers();
// Replaces the look-up (not owned); null restores the Linux one.
void setPeerUsers(IPeerUsers* users);

// The user this process runs as (its effective user id).
uint currentUserId();

} // namespace Platform
