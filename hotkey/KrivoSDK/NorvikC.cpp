/*
 * Works like the model 5 class at the same baud rate, but probes for answer byte 5E and passes
 * model 6.
 */
#include "hotkey/KrivoSDK/NorvikC.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"

NorvikC::NorvikC(int receiveQueueSize, int sendQueueSize) : QDevice(receiveQueueSize, sendQueueSize) {}

int NorvikC::detectHost(int port, int)
{
    return detectFramed(port, char(0x5E), Krivo::kModelC);
}

int NorvikC::openHost(int port, int)
{
    return openAt(port, Krivo::kBaudFramed);
}

void NorvikC::release()
{
    delete this;
}
