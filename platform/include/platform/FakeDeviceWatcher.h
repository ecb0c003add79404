#pragma once
// Reports only what a test announces; installs itself for its lifetime.

#include "platform/DeviceWatcher.h"

namespace Platform {

class FakeDeviceWatcher : public DeviceWatcher
{
public:
    FakeDeviceWatcher() { setDeviceWatcher(this); }
    ~FakeDeviceWatcher() override { setDeviceWatcher(nullptr); }

    void announceCamera(bool added, const QString& name) { emit cameraChanged(added, name); }
    void announceVolume(bool mounted, const QString& mountPoint) { emit volumeChanged(mounted, mountPoint); }
};

} // namespace Platform
