#pragma once
// Scripted hosts of models 5 and 6 on fake USB serial ports of this process, and a facade that is
// closed and forgets the ports at the end of a test.

#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/krivosdk.h"

#include "platform/serial/SerialPortNames.h"

#include <QCoreApplication>

// The COM numbers of this process's fake ports: its own, so that no other test's lock files meet them.
inline int comNumber(int k)
{
    return int(QCoreApplication::applicationPid()) * 4 + k + 1;
}

// A host of model 5 or 6 that answers the detect, the host information (channel 7 or 9, ID
// ABCD1234), the version 1.05 or 1.12 and the state query (not busy).
inline PtyHost& addScriptedHost(ResponseWorld& world, int model, int k)
{
    PtyHost& host = world.addHost();
    const int com = comNumber(k);
    world.addUsbPort(QStringLiteral("ttyUSB%1").arg(com - 1), QStringLiteral("ftdi_sio"), QStringLiteral("0403"),
                     QStringLiteral("6001"), QStringLiteral("K%1").arg(k), host.slaveName());
    // As a listing of the tree names it, also for a port that appears after the facade's start.
    Platform::setSerialNodeForCom(com, world.sysRoot() + QStringLiteral("/dev/ttyUSB%1").arg(com - 1));
    if (model == 6) {
        host.answer(kDetectRequest, hex("f0 00 00 5e 00"));
        host.answer(hex("f2 00 00 5e ac"), hex("f2 5e 07 34 12 cd ab"));
        host.answer(hex("f1 00 00 5e af"), hex("f1 00 01 05 00"));
    } else {
        host.answer(kDetectRequest, hex("f0 00 00 5f 00"));
        host.answer(hex("f2 00 00 80 80 f2"), hex("f3 00 00 09 00"));
        host.answer(hex("f1 00 00 00 f1"), hex("f1 00 01 0c 00"));
    }
    host.answer(hex("f4 00 c0 02 c2"), hex("f5 00 00 00 00 00"));
    return host;
}

struct Facade
{
    ~Facade()
    {
        sdk.CloseHost();
        for (int k = 0; k < 3; ++k)
            Platform::setSerialNodeForCom(comNumber(k), QString());
    }
    KrivoSDK sdk;
};

