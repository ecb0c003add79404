/*
 * Turns the HID backend's notifications into two Qt signals. The first call of instance() builds
 * the object, which subscribes and starts the monitor.
 */
#include "hotkey/DetectUsbDevChangeWidget.h"

#include "platform/hid/HidLog.h"

DetectUsbDevChangeWidget* DetectUsbDevChangeWidget::instance()
{
    static DetectUsbDevChangeWidget* widget = new DetectUsbDevChangeWidget;
    return widget;
}

DetectUsbDevChangeWidget::DetectUsbDevChangeWidget()
{
    // Connected before the monitor starts, so that a notification sent during the start is not
    // lost.
    connect(&Platform::hidNotifier(), &Platform::HidNotifier::notified, this,
            &DetectUsbDevChangeWidget::onNotified);
    Platform::hidBackend().startMonitor();
}

void DetectUsbDevChangeWidget::onNotified(const Platform::HidNotification& notification)
{
    qCDebug(lcHid) << "WM_DEVICECHANGE received " << (notification.arrived ? "arrival" : "removal");
    qCDebug(lcHid) << (notification.arrived ? "Device Arrival." : "Device remove complete.");
    if (notification.deviceType != Platform::HidNotificationPort
        && notification.deviceType != Platform::HidNotificationInterface)
        return;
    // Directly connected receivers of deviceChanged have finished before connectionChanged goes
    // out.
    emit deviceChanged(notification.arrived, notification);
    emit connectionChanged(notification.arrived);
}
