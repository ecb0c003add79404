#include "hotkey/VrIWBCoordReceiver.h"

#include "hotkey/ServerLog.h"

namespace {

VrIWBCoordReceiver* s_instance = nullptr;

} // namespace

VrIWBCoordReceiver::VrIWBCoordReceiver(QObject* parent)
    : QObject(parent)
{
    s_instance = this;
}

VrIWBCoordReceiver::~VrIWBCoordReceiver()
{
    if (s_instance == this)
        s_instance = nullptr;
}

VrIWBCoordReceiver* VrIWBCoordReceiver::instance()
{
    return s_instance;
}

bool VrIWBCoordReceiver::enableMouseFunc()
{
    qCInfo(lcServer) << "VrIWBCoordReceiver::enableMouseFunc: not built yet";
    return false;
}

bool VrIWBCoordReceiver::disableMouseFunc()
{
    qCInfo(lcServer) << "VrIWBCoordReceiver::disableMouseFunc: not built yet";
    return false;
}
