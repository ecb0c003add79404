#pragma once
// The FCT touch frame with its pen tray, one object for the process. Least form: never connected;
// its commands are refused and logged as not built yet.
// TODO(#64): the HID device, its pen-tray reader, hotkeys and commands.

#include "hotkey/VrUsbHidWrapper.h"

#include "platform/messages/STPENSTATUSC.h"

class VrFCTIWBHidDevice : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    // Least form: logs not built yet and stays disconnected; matches no collection.
    bool isConnected() override;
    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;

    // Built on first use, never deleted: it lives as long as the program.
    static VrFCTIWBHidDevice* instance();

    // Writes the frame's default hotkey zones; false when the frame did not take them.
    bool setDefaultHotkeys();

signals:
    void recvHotkeyInfo(int zone);
    void recvPenStatus(STPENSTATUSC status);

private:
    VrFCTIWBHidDevice();
};
