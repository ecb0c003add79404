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
