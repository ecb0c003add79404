#include "Camera/CameraDeviceLists.h"

QStringList cameraDeviceNames;
QStringList cameraDeviceIds;
