#pragma once
// The logging category of the document camera: its window, the device dialog and the device
// watcher (main/Camera).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCamera)
