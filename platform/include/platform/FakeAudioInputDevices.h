#pragma once
// An audio input list that the test sets. Installs itself as the process's source for its lifetime.

#include "platform/AudioInputDevices.h"

namespace Platform {

class FakeAudioInputDevices : public IAudioInputDevices
{
public:
    explicit FakeAudioInputDevices(QList<AudioInputDevice> shown = {}) : devices(std::move(shown))
    {
        setAudioInputDevices(this);
    }
    ~FakeAudioInputDevices() override { setAudioInputDevices(nullptr); }

    QList<AudioInputDevice> list() const override
    {
        ++asked;
        return devices;
    }

    QList<AudioInputDevice> devices;
    mutable int asked = 0;
};

} // namespace Platform
