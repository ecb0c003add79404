#pragma once
// Answers with the drives a test has set (folders of its own, usually) and counts the listings;
// installs itself for its lifetime.

#include "platform/Drives.h"

namespace Platform {

class FakeDrives : public IDrives
{
public:
    FakeDrives() { setDrives(this); }
    ~FakeDrives() override { setDrives(nullptr); }

    QStringList list() override
    {
        ++listings;
        return roots;
    }
    bool isUsb(const QString& mountPoint) override { return usbRoots.contains(mountPoint); }

    QStringList roots;
    QStringList usbRoots;
    int listings = 0;
};

} // namespace Platform
