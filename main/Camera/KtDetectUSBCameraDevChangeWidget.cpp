/*
 * Passes the program-wide watcher's camera and volume signals on as its own; Qt drops both
 * connections when the widget is destroyed, so the destructor has nothing to undo.
 */
#include "Camera/KtDetectUSBCameraDevChangeWidget.h"

#include "platform/DeviceWatcher.h"

KtDetectUSBCameraDevChangeWidget::KtDetectUSBCameraDevChangeWidget(QWidget* parent)
    : QWidget(parent)
{
    Platform::DeviceWatcher& watcher = Platform::deviceWatcher();
    connect(&watcher, &Platform::DeviceWatcher::cameraChanged, this,
            &KtDetectUSBCameraDevChangeWidget::connectionChanged);
    connect(&watcher, &Platform::DeviceWatcher::volumeChanged, this,
            &KtDetectUSBCameraDevChangeWidget::connectionChangedUSB);
}

KtDetectUSBCameraDevChangeWidget::~KtDetectUSBCameraDevChangeWidget() = default;
