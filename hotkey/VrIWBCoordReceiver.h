#pragma once
// The coordinate-receiver touch frame. Least form: never connected; its commands, the
// mouse-function commands of the board link among them, are refused and logged as not built yet.
// TODO(#63): the HID device, its plug handling, reports and commands.

#include "hotkey/VrUsbHidWrapper.h"

class VrIWBCoordReceiver : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    // Least form: logs not built yet and stays disconnected; matches no collection.
    bool isConnected() override;
    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;

    // Published as instance() for its lifetime.
    explicit VrIWBCoordReceiver(QObject* parent = nullptr);
    ~VrIWBCoordReceiver() override;

    // The process's receiver, or null before the controller has made it.
    static VrIWBCoordReceiver* instance();

    // True when the command was written; the least form writes nothing.
    bool enableMouseFunc();
    bool disableMouseFunc();
};
