#include "hotkey/VrUsbHidWrapper.h"

#include "hotkey/ServerLog.h"

VrUsbHidWrapper::VrUsbHidWrapper(QObject* parent)
    : QObject(parent)
{
}

VrUsbHidWrapper::~VrUsbHidWrapper() = default;

bool VrUsbHidWrapper::initDevice()
{
    logNotBuilt("initDevice");
    return false;
}

bool VrUsbHidWrapper::isConnected()
{
    logNotBuilt("isConnected");
    return false;
}

bool VrUsbHidWrapper::SendData(const uchar* data, uint length)
{
    Q_UNUSED(data)
    Q_UNUSED(length)
    logNotBuilt("SendData");
    return false;
}

void VrUsbHidWrapper::closeDevice()
{
    logNotBuilt("closeDevice");
}

void VrUsbHidWrapper::logNotBuilt(const char* operation) const
{
    qCInfo(lcServer).nospace().noquote() << metaObject()->className() << "::" << operation << ": not built yet";
}
