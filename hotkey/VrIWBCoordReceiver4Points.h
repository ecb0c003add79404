#pragma once
// The four-point touch frame, one object for the process. Least form: never connected; its
// commands (the mouse function, the pen-tray query, the hotkey zones) are refused and logged as not
// built yet, so the pen-tray query brings no answer.
// TODO(#63): the HID device, its command set, reports and touch data.

#include "hotkey/HotKeyInfo.h"
#include "hotkey/VrUsbHidWrapper.h"

#include "platform/messages/STPENSTATUSC.h"

// What the frame reports of a touched hotkey zone.
enum EHOTKEYSTATUSC { HOTKEY_NONE = 0, HOTKEY_PRESS = 1, HOTKEY_MOVE = 2, HOTKEY_RELEASE = 3 };

class VrIWBCoordReceiver4Points : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    // Least form: logs not built yet and stays disconnected; matches no collection.
    bool isConnected() override;
    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;

    // Built on first use, never deleted: it lives as long as the program.
    static VrIWBCoordReceiver4Points* instance();

    // True when the command was written; the least form writes nothing.
    bool enableMouseFunc();
    bool disableMouseFunc();
    // Reads the six slot states of the frame's pen tray into `status`: 0 on success, 1 when the
    // frame is not connected or did not answer.
    int getPenStatus(STPENSTATUSC& status);
    // Writes one hotkey zone into its slot (`zone.id`, 0-49); false when the frame did not take it.
    bool setHotkeyInfo(const HotKeyInfo& zone);

signals:
    void recvPenStatus(STPENSTATUSC status);
    void recvHotkeyInfo(EHOTKEYSTATUSC status, int zone);
    void deviceReadyChanged(bool ready);

private:
    VrIWBCoordReceiver4Points();
};
