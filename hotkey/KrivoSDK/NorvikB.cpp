/*
 * Supplies the model 5 values, answer byte 5F and 115200 baud, to the probing and opening code
 * inherited from QDevice.
 */
#include "hotkey/KrivoSDK/NorvikB.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"

NorvikB::NorvikB(int receiveQueueSize, int sendQueueSize) : QDevice(receiveQueueSize, sendQueueSize) {}

int NorvikB::detectHost(int port, int)
{
    return detectFramed(port, char(0x5F), Krivo::kModelB);
}

int NorvikB::openHost(int port, int)
{
    return openAt(port, Krivo::kBaudFramed);
}

void NorvikB::release()
{
    delete this;
}
