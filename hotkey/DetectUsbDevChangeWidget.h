#pragma once
// The one hidden window through which plug and unplug notifications of HID interfaces and serial
// ports reach the devices, on the GUI thread; other device types are logged and dropped. Made on
// first use, never shown, kept until the process ends.

#include "platform/hid/IHidBackend.h"

#include <QWidget>

class DetectUsbDevChangeWidget : public QWidget
{
    Q_OBJECT

public:
    static DetectUsbDevChangeWidget* instance();

signals:
    void connectionChanged(bool arrived);
    void deviceChanged(bool arrived, const Platform::HidNotification& notification);

private:
    DetectUsbDevChangeWidget();
    void onNotified(const Platform::HidNotification& notification);
};
