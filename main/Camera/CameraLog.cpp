/*
 * Defines the category; debug messages stay off unless logging rules enable them.
 */
#include "Camera/CameraLog.h"

Q_LOGGING_CATEGORY(lcCamera, "kt.camera", QtInfoMsg)
