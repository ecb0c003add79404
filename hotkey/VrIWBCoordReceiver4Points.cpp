#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "hotkey/ServerLog.h"

VrIWBCoordReceiver4Points* VrIWBCoordReceiver4Points::instance()
{
    static VrIWBCoordReceiver4Points* s_instance = new VrIWBCoordReceiver4Points;
    return s_instance;
}

VrIWBCoordReceiver4Points::VrIWBCoordReceiver4Points() = default;

bool VrIWBCoordReceiver4Points::enableMouseFunc()
{
    qCInfo(lcServer) << "VrIWBCoordReceiver4Points::enableMouseFunc: not built yet";
    return false;
}

bool VrIWBCoordReceiver4Points::disableMouseFunc()
{
    qCInfo(lcServer) << "VrIWBCoordReceiver4Points::disableMouseFunc: not built yet";
    return false;
}

int VrIWBCoordReceiver4Points::getPenStatus(STPENSTATUSC& status)
{
    Q_UNUSED(status)
    qCInfo(lcServer) << "VrIWBCoordReceiver4Points::getPenStatus: not built yet";
    return 1;
}
