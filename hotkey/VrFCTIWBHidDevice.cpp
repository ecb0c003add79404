#include "hotkey/VrFCTIWBHidDevice.h"

VrFCTIWBHidDevice* VrFCTIWBHidDevice::instance()
{
    static VrFCTIWBHidDevice* s_instance = new VrFCTIWBHidDevice;
    return s_instance;
}

VrFCTIWBHidDevice::VrFCTIWBHidDevice() = default;

bool VrFCTIWBHidDevice::setDefaultHotkeys()
{
    logNotBuilt("setDefaultHotkeys");
    return false;
}

bool VrFCTIWBHidDevice::isConnected()
{
    logNotBuilt("isConnected");
    return false;
}

bool VrFCTIWBHidDevice::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    Q_UNUSED(device)
    Q_UNUSED(byAttributes)
    return false;
}

void VrFCTIWBHidDevice::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = 0x28E1;
    productId = 0xB006;
    version = 0x0000;
}
