/*
 * Defines the shared camera lists and ids; all start empty.
 */
#include "Camera/CameraDeviceLists.h"

QStringList cameraDeviceNames;
QStringList cameraDeviceIds;
QStringList cameraDeviceNodes;
QString currentCameraName;
QString currentCameraUsbId;
QString lostCameraUsbId;
