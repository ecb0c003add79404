#pragma once
// Answers every listing with the lists a test has set and counts the listings; installs itself for
// its lifetime.

#include "platform/CameraDevices.h"

namespace Platform {

class FakeCameraDevices : public ICameraDevices
{
public:
    FakeCameraDevices() { setCameraDevices(this); }
    ~FakeCameraDevices() override { setCameraDevices(nullptr); }

    CameraDeviceLists list() override
    {
        ++listings;
        return lists;
    }

    CameraDeviceLists lists;
    int listings = 0;
};

} // namespace Platform
