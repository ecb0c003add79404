#pragma once
// Answers every peer look-up with one user id (or a failure) and records the descriptors asked
// about; installs itself for its lifetime.

#include "platform/messages/PeerUsers.h"

#include <QList>
#include <QString>

namespace Platform {

class FakePeerUsers : public IPeerUsers
{
public:
    explicit FakePeerUsers(uint user) : user(user) { setPeerUsers(this); }
    ~FakePeerUsers() override { setPeerUsers(nullptr); }

    Result<uint> userOfPeer(qintptr descriptor) override
    {
        asked.append(descriptor);
        return failWith.isEmpty() ? Result<uint>::ok(user) : Result<uint>::fail(failWith);
    }

    uint user;
    // When set, every look-up fails with this message.
    QString failWith;
    QList<qintptr> asked;
};

} // namespace Platform
