#pragma once
// The 115200-baud framed host that answers the detect request with byte 3 = 5E.

#include "hotkey/KrivoSDK/QDevice.h"

class NorvikC : public QDevice
{
public:
    NorvikC(int receiveQueueSize, int sendQueueSize);

    int detectHost(int port, int mode) override;
    int openHost(int port, int mode) override;
    void release() override;

protected:
    // Through release() only.
    ~NorvikC() override = default;
};
