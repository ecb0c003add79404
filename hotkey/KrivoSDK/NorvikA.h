#pragma once
// The 28800-baud host of 3-byte packets. Its detect request carries the eight-digit host code of
// Option.ini ("ResponseSystem/HostCode"); without it the host is not looked for (3, one log line).
// Nothing in the device list creates one.

#include "hotkey/KrivoSDK/QDevice.h"

class NorvikA : public QDevice
{
public:
    NorvikA(int receiveQueueSize, int sendQueueSize);

    int detectHost(int port, int mode) override;
    int openHost(int port, int mode) override;
    void release() override;

    // Eight (host code) or six (channel code) decimal digits of Option.ini, each with bit 7 set;
    // empty when the key is unset or holds anything else.
    static QByteArray optionCode(const char* key, int digits);

protected:
    // Through release() only.
    ~NorvikA() override = default;

private:
    // The answer to the second step after F8: true when the host counts as found.
    bool secondStep();
};
