#include "hotkey/VrIWBCoordReceiver4Points.h"

VrIWBCoordReceiver4Points* VrIWBCoordReceiver4Points::instance()
{
    static VrIWBCoordReceiver4Points* s_instance = new VrIWBCoordReceiver4Points;
    return s_instance;
}

VrIWBCoordReceiver4Points::VrIWBCoordReceiver4Points() = default;

bool VrIWBCoordReceiver4Points::enableMouseFunc()
{
    logNotBuilt("enableMouseFunc");
    return false;
}

bool VrIWBCoordReceiver4Points::disableMouseFunc()
{
    logNotBuilt("disableMouseFunc");
    return false;
}

int VrIWBCoordReceiver4Points::getPenStatus(STPENSTATUSC& status)
{
    Q_UNUSED(status)
    logNotBuilt("getPenStatus");
    return 1;
}

bool VrIWBCoordReceiver4Points::setHotkeyInfo(const HotKeyInfo& zone)
{
    Q_UNUSED(zone)
    logNotBuilt("setHotkeyInfo");
    return false;
}

bool VrIWBCoordReceiver4Points::isConnected()
{
    logNotBuilt("isConnected");
    return false;
}

bool VrIWBCoordReceiver4Points::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    Q_UNUSED(device)
    Q_UNUSED(byAttributes)
    return false;
}

void VrIWBCoordReceiver4Points::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = 0x1101;
    productId = 0x0010;
    version = 0x4200;
}
