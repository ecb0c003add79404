#include "hotkey/VrIWBCoordReceiver.h"

namespace {

VrIWBCoordReceiver* s_instance = nullptr;

} // namespace

VrIWBCoordReceiver::VrIWBCoordReceiver(QObject* parent)
    : VrUsbHidWrapper(parent)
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
    logNotBuilt("enableMouseFunc");
    return false;
}

bool VrIWBCoordReceiver::disableMouseFunc()
{
    logNotBuilt("disableMouseFunc");
    return false;
}

bool VrIWBCoordReceiver::isConnected()
{
    logNotBuilt("isConnected");
    return false;
}

bool VrIWBCoordReceiver::compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const
{
    Q_UNUSED(device)
    Q_UNUSED(byAttributes)
    return false;
}

void VrIWBCoordReceiver::getUsbIDs(int& vendorId, int& productId, int& version) const
{
    vendorId = 0x0483;
    productId = 0x5710;
    version = 0x0200;
}
