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
